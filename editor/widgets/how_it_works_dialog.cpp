#include "editor/widgets/how_it_works_dialog.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/pictures/tone_diagram.h"
#include "editor/shared/window_captions.h"

namespace tintfolio {
namespace {

constexpr QSize kPageSize(600, 680);

QString Heading(const QString& text) {
  return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

QString Paragraph(const QString& text) {
  return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString Row(const QStringList& cells, bool header = false) {
  const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
  QString row = QStringLiteral("<tr>");
  for (const QString& cell : cells) {
    row += QStringLiteral("<%1 align=\"left\">%2</%1>").arg(tag, cell.toHtmlEscaped());
  }
  return row + QStringLiteral("</tr>");
}

QString Table(const QString& rows) {
  return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">%1</table>")
      .arg(rows);
}

}  // namespace

HowItWorksDialog::HowItWorksDialog(QWidget& window, std::function<QString()> keys)
    : QDialog(&window),
      keys_(std::move(keys)),
      page_(Named(new QTextBrowser(this), "howItWorksPage")) {
  setObjectName(QStringLiteral("howItWorksDialog"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  resize(kPageSize);
  ShowPage();
}

const QUrl& HowItWorksDialog::DiagramUrl() {
  static const QUrl url(QStringLiteral("tintfolio:tone-diagram"));
  return url;
}

void HowItWorksDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowPage();
  QDialog::changeEvent(event);
}

// The document takes the diagram after its text, which clears what it held; it is laid out only
// when shown.
void HowItWorksDialog::ShowPage() {
  setWindowTitle(tr("使い方"));
  const ToneDiagramWords words{{tr("表面"), tr("影"), tr("陰")},
                               {tr("輝度"), tr("色相"), tr("彩度")}};
  const QImage diagram = DrawToneDiagram(kDiagramExample, words, font(), devicePixelRatioF());
  page_->setHtml(PageHtml(diagram.deviceIndependentSize().toSize()));
  page_->document()->addResource(QTextDocument::ImageResource, DiagramUrl(), diagram);
}

QString HowItWorksDialog::PageHtml(QSize diagramSize) const {
  return Heading(tr("3つの色調")) +
         Paragraph(
             tr("カラーセットは、塗りの明るいところの「表面」、その影の「影」、影の中のさらに"
                "暗い「陰」の3つの色調でできています。3つの色を直接選ぶのではなく、9つの数値で"
                "決めます。")) +
         QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
             .arg(DiagramUrl().toString())
             .arg(diagramSize.width())
             .arg(diagramSize.height()) +
         Paragraph(tr("各色調について、指定した輝度 (0.3 R + 0.59 G + 0.11 B) をちょうど持つ色の"
                      "うち、指定した色相と彩度にいちばん近い色を探します。見本の下の灰色がその"
                      "輝度です。色調は色見本とプレビューの球に表示されます。")) +
         Heading(tr("明るさの基準")) +
         Paragraph(tr("輝度 (従来) は鮮やかな色ほど明るく見積もるので、同じ割合で暗くしても"
                      "色相によって見た目の暗くなり方が違います。カラーセットごとに「明るさの基準」"
                      "を OKLab か CIE L* にすると、輝度の代わりに見た目の明るさを合わせ、同じ光が"
                      "どの色も同じだけ暗くします。「明度で見る」は色調をその明るさの灰色で"
                      "表示します。")) +
         Heading(tr("9つの数値")) +
         Table(Row({QString(), tr("輝度"), tr("色相"), tr("彩度")}, true) +
               Row({tr("表面"), tr("0〜100%"), tr("0〜360°"), tr("0〜100%")}) +
               Row({tr("影"), tr("表面の輝度に対する割合"), tr("表面の色相からのずれ (±180°)"),
                    tr("表面の彩度からのずれ (±100%)")}) +
               Row({tr("陰"), tr("影の輝度に対する割合"), tr("影の色相からのずれ (±180°)"),
                    tr("影の彩度からのずれ (±100%)")})) +
         Paragraph(tr("影と陰の輝度の割合は、スライダーには暗くなる分として表示されます "
                      "(割合 75% なら -25.00%)。数値はスライダー、カラーホイール、画面や参照画像"
                      "からのピックで変えられます。")) +
         Heading(tr("重みプリセット")) +
         Paragraph(tr("重みプリセットは、影と陰の輝度の割合をよく使う組み合わせで一度に設定します。"
                      "見本の2つの灰色は、白い表面に対する影と陰の明るさです。色相と彩度は"
                      "変わりません。影か陰の輝度のスライダーを押すと「カスタム」に戻ります。")) +
         Heading(tr("配色スロット")) +
         Paragraph(tr("配色パレットの6つの列がスロットです。編集中の色調はいつも印の付いた"
                      "スロットに書き込まれるので、6つの組み合わせを並べて比べられます。列を"
                      "クリックするとそのスロットが選ばれ、その数値が呼び出されます。スロットは"
                      "パレットファイル (.tfp) に保存されます。")) +
         Paragraph(
             tr("残したいカラーセットは名前を付けてパレット一覧に追加します (Ins、または"
                "名前欄で Enter)。一覧の項目をクリックすると編集に呼び出されます。パレット"
                "ファイルに保存できない文字は名前欄で印が付き、追加すると「?」になります。")) +
         Heading(tr("キー")) + KeysHtml();
}

// One row a key, from the lines "key: command" the window gives.
QString HowItWorksDialog::KeysHtml() const {
  QString rows;
  for (const QString& line : keys_().split(QLatin1Char('\n'))) {
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    rows += Row({line.left(colon), line.mid(colon + 2)});
  }
  return Table(rows);
}

}  // namespace tintfolio
