#include "editor/pictures/tone_diagram.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "editor/pictures/window_colors.h"

namespace tintfolio {
namespace {

constexpr int kMargin = 12;
constexpr int kSwatchWidth = 104;
constexpr int kSwatchHeight = 60;
constexpr int kGreyHeight = 14;
constexpr int kArrowGap = 56;
constexpr int kTextGap = 8;
constexpr int kLinesUnder = 4;  // the name and three numbers
const QColor kFrame(89, 89, 89);

QString Percent(float fraction, bool signedValue) {
  const long percent = std::lround(fraction * 100.0);
  const QString sign = signedValue && percent > 0 ? QStringLiteral("+") : QString();
  return sign + QString::number(percent) + QLatin1Char('%');
}

QString Degrees(float degrees, bool signedValue) {
  const long whole = std::lround(degrees);
  const QString sign = signedValue && whole > 0 ? QStringLiteral("+") : QString();
  return sign + QString::number(whole) + QChar(u'°');
}

// The three numbers that steer each tone, as the tone's lines under its swatch show them.
std::array<std::array<QString, 3>, 3> NumbersOf(const ToneParams& p) {
  return {{{Percent(p.surfaceY, false), Degrees(p.surfaceHue, false), Percent(p.surfaceSat, false)},
           {QChar(u'×') + Percent(p.shadowYRatio, false), Degrees(p.shadowHueOffset, true),
            Percent(p.shadowSatOffset, true)},
           {QChar(u'×') + Percent(p.shadeYRatio, false), Degrees(p.shadeHueOffset, true),
            Percent(p.shadeSatOffset, true)}}};
}

int ColumnLeft(int tone) { return kMargin + tone * (kSwatchWidth + kArrowGap); }

void DrawSwatch(QPainter& painter, int left, const DerivedTone& tone) {
  const int grey = UnitToLevel(tone.y);
  painter.fillRect(left, kMargin, kSwatchWidth, kSwatchHeight, ToQColor(ColorFromRgb(tone.color)));
  painter.fillRect(left, kMargin + kSwatchHeight, kSwatchWidth, kGreyHeight,
                   QColor(grey, grey, grey));
  painter.setPen(kFrame);
  painter.drawRect(left, kMargin, kSwatchWidth - 1, kSwatchHeight + kGreyHeight - 1);
}

void DrawArrow(QPainter& painter, int fromX, int toX, int y) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFrame, 2));
  painter.drawLine(QPointF(fromX, y), QPointF(toX - 8, y));
  QPainterPath head;
  head.moveTo(toX, y);
  head.lineTo(toX - 10, y - 6);
  head.lineTo(toX - 10, y + 6);
  head.closeSubpath();
  painter.fillPath(head, kFrame);
  painter.restore();
}

void DrawLines(QPainter& painter, const QFont& font, int left, const QStringList& lines) {
  const int lineHeight = QFontMetrics(font).height();
  int top = kMargin + kSwatchHeight + kGreyHeight + kTextGap;
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QFont lineFont = font;
    lineFont.setBold(i == 0);
    painter.setFont(lineFont);
    painter.drawText(QRect(left - kArrowGap / 2, top, kSwatchWidth + kArrowGap, lineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
    top += lineHeight;
  }
}

}  // namespace

QImage DrawToneDiagram(const ToneParams& params, const ToneDiagramWords& words, const QFont& font,
                       qreal scale) {
  const int lineHeight = QFontMetrics(font).height();
  const QSize size(
      2 * kMargin + 3 * kSwatchWidth + 2 * kArrowGap,
      kMargin + kSwatchHeight + kGreyHeight + kTextGap + kLinesUnder * lineHeight + kMargin);
  QImage picture(size * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  picture.fill(ToQColor(kWindowColor));
  QPainter painter(&picture);
  const DerivedTones tones = DeriveTones(params);
  const auto numbers = NumbersOf(params);
  for (int tone = 0; tone < 3; ++tone) {
    const int left = ColumnLeft(tone);
    DrawSwatch(painter, left, tones[static_cast<std::size_t>(tone)]);
    if (tone < 2) {
      DrawArrow(painter, left + kSwatchWidth + 6, ColumnLeft(tone + 1) - 6,
                kMargin + kSwatchHeight / 2);
    }
    QStringList lines = {words.tones[static_cast<std::size_t>(tone)]};
    for (std::size_t quantity = 0; quantity < 3; ++quantity) {
      lines.append(words.quantities[quantity] + QLatin1Char(' ') +
                   numbers[static_cast<std::size_t>(tone)][quantity]);
    }
    DrawLines(painter, font, left, lines);
  }
  return picture;
}

}  // namespace tintfolio
