// The command and node pictures, drawn in code.
#include "app/Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <array>
#include <map>

namespace app::pictures {
namespace {

constexpr int kSize = 16;

QPixmap canvas()
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    return pm;
}

struct Painter : QPainter {
    explicit Painter(QPixmap *pm) : QPainter(pm) { setRenderHint(QPainter::Antialiasing); }
};

void page(QPainter &p, QRectF r, const QColor &ink)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5) {
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

QPixmap arrow(bool right)
{
    QPixmap pm = canvas();
    Painter p(&pm);
    QPainterPath path;
    path.moveTo(2, 6);
    path.lineTo(8, 6);
    path.lineTo(8, 2);
    path.lineTo(14.5, 8);
    path.lineTo(8, 14);
    path.lineTo(8, 10);
    path.lineTo(2, 10);
    path.closeSubpath();
    if (!right) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(20, 80, 20), 1));
    p.setBrush(QColor(60, 170, 60));
    p.drawPath(path);
    return pm;
}

QPixmap draw(int index)
{
    QPixmap pm = canvas();
    Painter p(&pm);
    const QColor ink(40, 50, 70);
    switch (index) {
    case 0:
    case 1:
        p.end();
        return arrow(index == 1);
    case 2: { // up to the section
        QPainterPath path;
        path.moveTo(8, 1.5);
        path.lineTo(14.5, 8);
        path.lineTo(10, 8);
        path.lineTo(10, 14.5);
        path.lineTo(6, 14.5);
        path.lineTo(6, 8);
        path.lineTo(1.5, 8);
        path.closeSubpath();
        p.setPen(QPen(QColor(20, 60, 120), 1));
        p.setBrush(QColor(70, 130, 210));
        p.drawPath(path);
        break;
    }
    case 3: // copy
        page(p, QRectF(1.5, 1.5, 8, 10), ink);
        page(p, QRectF(6.5, 4.5, 8, 10), ink);
        break;
    case 4: // search
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(200, 230, 250));
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.setPen(QPen(QColor(120, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        break;
    case 5: // exit
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setPen(QPen(QColor(200, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 8), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
        break;
    case 6:  // about
    case 7:  // help
    case 15: // articles in help
        p.setPen(QPen(QColor(20, 60, 120), 1));
        p.setBrush(index == 15 ? QColor(230, 170, 40) : QColor(60, 120, 200));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::white);
        {
            QFont f = QApplication::font();
            f.setBold(true);
            f.setPixelSize(11);
            p.setFont(f);
        }
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, index == 6 ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    case 8:  // internet
    case 18: // articles on the site
        p.setPen(QPen(QColor(20, 80, 140), 1));
        p.setBrush(index == 8 ? QColor(120, 190, 240) : QColor(140, 210, 150));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
        break;
    case 9: { // settings
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(150, 160, 175));
        p.translate(8, 8);
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-1.5, -7.5, 3, 4));
            p.rotate(45);
        }
        p.drawEllipse(QRectF(-5, -5, 10, 10));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(-2, -2, 4, 4));
        break;
    }
    case 10: // select all
        page(p, QRectF(2.5, 1.5, 11, 13), ink);
        p.fillRect(QRectF(4, 3.5, 8, 9), QColor(50, 110, 220, 140));
        break;
    case 11: // names
    case 16: // names, hidden
        page(p, QRectF(2.5, 1.5, 11, 13), index == 11 ? ink : QColor(160, 160, 160));
        if (index == 16) {
            p.setPen(QPen(QColor(200, 40, 40), 2));
            p.drawLine(QPointF(3, 13), QPointF(13, 3));
        }
        break;
    case 12: // print
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(150, 155, 165));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case 13: // ticked box
    case 14: // empty box
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        if (index == 13) {
            p.setPen(QPen(QColor(30, 130, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(7, 11), QPointF(11.5, 4.5)}));
        }
        break;
    case 17: // spare: a document
    default:
        page(p, QRectF(2.5, 1.5, 11, 13), ink);
        break;
    }
    return pm;
}

QColor folderColour(int colouring)
{
    static const std::array<QColor, 4> colours = {QColor(176, 180, 188), QColor(240, 200, 60), QColor(90, 150, 230),
                                                  QColor(100, 190, 100)};
    return colours[std::clamp(colouring, 0, 3)];
}

QPixmap drawNode(int picture, int colouring)
{
    QPixmap pm = canvas();
    Painter p(&pm);
    const QColor fill = folderColour(colouring);
    const QColor edge = fill.darker(170);
    p.setPen(QPen(edge, 1));
    switch (picture) {
    case 0: { // open folder
        p.setBrush(fill.darker(115));
        p.drawRect(QRectF(1.5, 3.5, 12, 10));
        QPainterPath flap;
        flap.moveTo(3.5, 6.5);
        flap.lineTo(15.5, 6.5);
        flap.lineTo(13.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        p.setBrush(fill.lighter(115));
        p.drawPath(flap);
        break;
    }
    case 1: // closed folder
        p.setBrush(fill.darker(110));
        p.drawRect(QRectF(1.5, 2.5, 6, 3));
        p.setBrush(fill);
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        break;
    case 2: { // arrow pointing right
        QPainterPath path;
        path.moveTo(3, 2.5);
        path.lineTo(13.5, 8);
        path.lineTo(3, 13.5);
        path.lineTo(6, 8);
        path.closeSubpath();
        p.setBrush(fill.lighter(110));
        p.drawPath(path);
        break;
    }
    default: { // information mark
        p.setBrush(fill);
        p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
        p.setPen(QPen(edge.darker(130), 1.4));
        p.drawLine(QPointF(8, 7.3), QPointF(8, 10));
        p.drawPoint(QPointF(8, 5.9));
        break;
    }
    }
    return pm;
}

} // namespace

QIcon command(int index)
{
    static std::map<int, QIcon> cache;
    auto it = cache.find(index);
    if (it == cache.end()) {
        it = cache.emplace(index, QIcon(draw(index))).first;
    }
    return it->second;
}

QIcon node(int picture, int colouring)
{
    static std::map<std::pair<int, int>, QIcon> cache;
    const auto key = std::make_pair(picture, colouring);
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, QIcon(drawNode(picture, colouring))).first;
    }
    return it->second;
}

QPixmap searchBar()
{
    QPixmap pm(32, 24);
    pm.fill(Qt::transparent);
    Painter p(&pm);
    p.drawPixmap(8, 4, draw(4));
    return pm;
}

} // namespace app::pictures
