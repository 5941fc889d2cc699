// New, Open, Save, Save As and Exit.
#include "editor/UTintfolio.h"

namespace tintfolio {

void TForm1::N1Click() {}
void TForm1::O1Click() {}
void TForm1::S1Click() {}
void TForm1::A1Click() {}
void TForm1::X1Click() { close(); }
bool TForm1::ConfirmSaveChanges() { return true; }

}  // namespace tintfolio
