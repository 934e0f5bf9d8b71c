// The program's picture: an open name book with a gold star above it.
#include "shell/ProgramPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <span>

namespace shell {

void PaintProgramPicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);

    // Ground: the blue of the text view, lighter at the top.
    QLinearGradient ground(0, 0, 0, 64);
    ground.setColorAt(0, QColor(40, 150, 215));
    ground.setColorAt(1, QColor(0, 90, 150));
    p.setPen(QPen(QColor(0, 60, 110), 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 11, 11);

    // The open book: two pages meeting at the spine.
    p.setPen(QPen(QColor(25, 50, 90), 1.6));
    QPainterPath left;
    left.moveTo(32, 28);
    left.cubicTo(25, 24, 15, 24, 8, 27);
    left.lineTo(8, 53);
    left.cubicTo(15, 50, 25, 50, 32, 54);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(32, 28);
    right.cubicTo(39, 24, 49, 24, 56, 27);
    right.lineTo(56, 53);
    right.cubicTo(49, 50, 39, 50, 32, 54);
    right.closeSubpath();
    p.setBrush(QColor(255, 253, 240));
    p.drawPath(left);
    p.setBrush(QColor(245, 240, 222));
    p.drawPath(right);

    // Lines of text on the left page, the letter А on the right one.
    p.setPen(QPen(QColor(120, 140, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 33 + i * 4.5;
        p.drawLine(QPointF(12, y), QPointF(28, y + 1));
    }
    // The letter as outlines (DejaVu Serif Bold at 20 px, centred in its box
    // at 33,28 22x24), so neither the picture nor a vector copy of it needs a
    // font: looking one up at start costs the first paint time and memory.
    static constexpr QPointF outer[] = {
        {36.0625, 47.03125},  {36.0625, 45.84375},  {37.25, 45.84375},     {42.734375, 32.453125},
        {45.0625, 32.453125}, {50.5625, 45.84375},  {51.953125, 45.84375}, {51.953125, 47.03125},
        {45.125, 47.03125},   {45.125, 45.84375},   {46.546875, 45.84375}, {45.359375, 42.875},
        {39.875, 42.875},     {38.65625, 45.84375}, {40.390625, 45.84375}, {40.390625, 47.03125},
        {36.0625, 47.03125},
    };
    static constexpr QPointF counter[] = {
        {40.359375, 41.6875}, {44.875, 41.6875}, {42.625, 36.109375}, {40.359375, 41.6875}};
    QPainterPath glyph;
    for (const auto &contour : {std::span<const QPointF>(outer), std::span<const QPointF>(counter)}) {
        glyph.moveTo(contour.front());
        for (const QPointF &point : contour.subspan(1)) {
            glyph.lineTo(point);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 40));
    p.drawPath(glyph);

    // The star of the numbers, above the book.
    QPainterPath star;
    const QPointF centre(32, 14);
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? 10.0 : 4.2;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 95, 0), 1.2));
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(star);
}

QPixmap ProgramPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / 64.0, size / 64.0);
    PaintProgramPicture(p);
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(ProgramPicture(size));
    }
    return icon;
}

} // namespace shell
