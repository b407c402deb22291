#include "QtLook.h"

#include <QApplication>

namespace framework {

QString toQString(const String& s)
{
    const auto b = s.bytes();
    return QString::fromUtf8(b.data(), qsizetype(b.size()));
}

QFont fontFor(const TextStyle& style)
{
    QFont font = QApplication::font();
    const QString family = toQString(style.font);
    if (family == "Monaco") {
        // Monaco's metrics: a monospace family whose digits fit eight to 173 pixels at size 36.
        font.setFamilies({"Monaco", "Liberation Mono", "DejaVu Sans Mono"});
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
        font.setHintingPreference(QFont::PreferNoHinting);
    } else if (!family.isEmpty() && family != "System") {
        // A family this machine lacks falls back through fontconfig.
        font.setFamilies({family});
    }
    // Unit code 0 is the framework's default unit, the pixel; size 0 keeps the initial size.
    if (style.size > 0) font.setPixelSize(int(style.size + 0.5));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

QColor colorOf(std::uint32_t rgb) { return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

Qt::Alignment alignmentOf(std::int32_t code)
{
    switch (code) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft; // 0 default, 1 left
    }
}

} // namespace framework
