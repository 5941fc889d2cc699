#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QMetaType>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace tintfolio {

// One value the editor keeps between runs: its key in the settings file and what it is until
// the user changes it. Every key the editor reads or writes is one of the constants below.
template <typename T>
struct Setting {
  const char* key;
  T fallback{};
};

namespace settings {

// The language of the window; none stored follows the user's environment.
inline const Setting<QString> kLanguage{"interface/language"};
// The lightness model a new colour set takes, by its name in the palette file.
inline const Setting<QString> kLightness{"editor/lightness"};
// Whether a picked or typed colour looks for its nearest tone among every colour set's numbers.
inline const Setting<bool> kMatchPicksClosely{"picking/matchPickedColorsClosely", false};

// The folder each kind of file dialog opened in last.
inline const Setting<QString> kOpenFolder{"files/openFolder"};
inline const Setting<QString> kImportFolder{"files/importFolder"};
inline const Setting<QString> kPictureFolder{"files/pictureFolder"};

inline const Setting<QByteArray> kWindowGeometry{"window/geometry"};
inline const Setting<QByteArray> kWindowSplitter{"window/splitter"};

// The preview's grey thresholds, a third and two thirds of the grey range as levels.
inline const Setting<int> kLowerThreshold{"preview/lowerThreshold", 85};
inline const Setting<int> kUpperThreshold{"preview/upperThreshold", 170};
// The preview's shape and colour vision by the names the preview commands give them, and the
// user's own shading picture and line art.
inline const Setting<QString> kPreviewShape{"preview/shape"};
inline const Setting<QString> kPreviewPicture{"preview/picture"};
inline const Setting<QString> kPreviewLineArt{"preview/lineArt"};
inline const Setting<QString> kPreviewVision{"preview/colorVision"};

// The reference picture, how it was shown and picked from, and where its dock was.
inline const Setting<QString> kReferencePath{"referencePicture/path"};
inline const Setting<double> kReferenceZoom{"referencePicture/zoom", 0.0};
inline const Setting<QPointF> kReferenceCenter{"referencePicture/center"};
inline const Setting<bool> kReferenceFitted{"referencePicture/fitted", true};
inline const Setting<int> kReferencePickArea{"referencePicture/pickArea", 0};
inline const Setting<QByteArray> kReferenceDocks{"referencePicture/docks"};
// The share of the window's width the reference picture takes beside the panels: at 1200 pixels
// of window, 540 for the picture still leaves the panels the least they need.
inline const Setting<double> kReferenceShare{"referencePicture/share", 0.45};

// The exports Keep Up to Date writes again: a settings array of palette and target paths.
struct ExportListKeys {
  const char* array;
  const char* palette;
  const char* target;
};
inline constexpr ExportListKeys kLastExports{"lastExports", "palette", "target"};

}  // namespace settings

// The stored value, or the fallback where none is stored or it does not read as a T.
template <typename T>
T Read(const Setting<T>& setting) {
  QVariant value = QSettings().value(QLatin1String(setting.key));
  if (!value.isValid() || !value.convert(QMetaType::fromType<T>())) return setting.fallback;
  return value.value<T>();
}

template <typename T>
void Write(const Setting<T>& setting, const T& value) {
  QSettings().setValue(QLatin1String(setting.key), value);
}

// Removes the stored value, so that Read gives the fallback again.
template <typename T>
void Forget(const Setting<T>& setting) {
  QSettings().remove(QLatin1String(setting.key));
}

}  // namespace tintfolio
