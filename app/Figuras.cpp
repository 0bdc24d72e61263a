/*
 * Draws the main window's button pictures in code rather than loading them from files. Each public
 * function passes a drawing lambda to icone. icone runs it through desenhar with the Normal
 * palette and, when asked, again with the Desabilitada palette for the disabled state. desenhar
 * fills a square pixmap with magenta, lets the lambda paint it, and then makes transparent every
 * pixel that has the colour of the bottom-left corner. None of the drawings here reach that
 * corner, so it is always the magenta fill.
 */
#include "Figuras.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <functional>

namespace {

// The background every picture starts from; whatever the drawing leaves of it becomes transparent.
const QColor Magenta(0xFF, 0x00, 0xFF);

// The colours of one form of a picture: the normal one, or the greyed one a
// disabled button shows.
struct Tinta {
    // Outline of the arrows and the plus sign; cor fills them and clara is the highlight on the
    // arrow shaft.
    QColor contorno;
    QColor cor;
    QColor clara;
    // Fill of the page and printer sheets.
    QColor papel;
    // The pencil: its wood, its outline and its eraser.
    QColor madeira;
    QColor contornoLapis;
    QColor borracha;
};

// Colours written directly into a drawing, such as page outlines and text lines, stay the same in
// both forms.
const Tinta Normal{
    QColor(0x0B, 0x5E, 0x0B), QColor(0x2E, 0xA0, 0x2E), QColor(0x8C, 0xDC, 0x8C), Qt::white,
    QColor(0xF0, 0xC0, 0x30), QColor(0x80, 0x50, 0x00), QColor(0xE0, 0x60, 0x60)};
const Tinta Desabilitada{QColor(0x80, 0x80, 0x80), QColor(0xA8, 0xA8, 0xA8),
                         QColor(0xD4, 0xD4, 0xD4), QColor(0xE4, 0xE4, 0xE4),
                         QColor(0xA8, 0xA8, 0xA8), QColor(0x80, 0x80, 0x80),
                         QColor(0xD4, 0xD4, 0xD4)};

using Desenho = std::function<void(QPainter&, const Tinta&)>;

// The side lado must be positive, and the drawing must not paint the bottom-left pixel or its
// colour would become the transparent one.
QPixmap desenhar(int lado, const Desenho& desenho, const Tinta& tinta) {
    QPixmap figura(lado, lado);
    figura.fill(Magenta);
    {
        // No antialiasing: a blended edge would leave a magenta fringe.
        QPainter pintor(&figura);
        // The painter ends at the closing brace below, so all painting is finished before the
        // pixmap is read back for the mask.
        desenho(pintor, tinta);
    }
    // For an 18-pixel side this reads (0, 17), which the drawings never touch, so it is the
    // magenta fill.
    const QColor transparente = figura.toImage().pixelColor(0, lado - 1);
    figura.setMask(figura.createMaskFromColor(transparente));
    return figura;
}

// Without the added pixmap, the disabled look is whatever Qt derives from the normal pixmap.
QIcon icone(int lado, const Desenho& desenho, bool comDesabilitada) {
    QIcon resultado(desenhar(lado, desenho, Normal));
    if (comDesabilitada)
        resultado.addPixmap(desenhar(lado, desenho, Desabilitada), QIcon::Disabled);
    return resultado;
}

// A page with its top-right corner folded, outlined.
void pagina(QPainter& p, const QRect& r, QColor papel, QColor contorno) {
    // With QRect(2, 1, 11, 15) the right edge is 12, so the corner is cut from (8, 1) to (12, 5),
    // and the crease runs (8, 1), (8, 5), (12, 5).
    const int dobra = 4;
    const QPolygon folha({r.topLeft(), QPoint(r.right() - dobra, r.top()),
                          QPoint(r.right(), r.top() + dobra), r.bottomRight(), r.bottomLeft()});
    p.setPen(contorno);
    p.setBrush(papel);
    p.drawPolygon(folha);
    p.drawPolyline(
        QPolygon({QPoint(r.right() - dobra, r.top()), QPoint(r.right() - dobra, r.top() + dobra),
                  QPoint(r.right(), r.top() + dobra)}));
}

// The shape points left, with its tip at (2, 10); the mirror maps x to 19 - x, putting the tip at
// (17, 10).
void seta(QPainter& p, const Tinta& t, bool paraDireita) {
    QPolygon forma({{2, 10}, {9, 3}, {9, 7}, {17, 7}, {17, 13}, {9, 13}, {9, 17}});
    if (paraDireita)
        forma = QTransform(-1, 0, 0, 1, 19, 0).map(forma);
    p.setPen(t.contorno);
    p.setBrush(t.cor);
    p.drawPolygon(forma);
    // A lighter stroke along the top of the shaft gives the arrow some body.
    p.setPen(t.clara);
    // Each direction has its own highlight line, one pixel below the shaft's top edge at y = 7.
    p.drawLine(paraDireita ? QLine(3, 8, 10, 8) : QLine(10, 8, 16, 8));
}

} // namespace

QIcon figuraCarregarLista() {
    return icone(
        18,
        [](QPainter& p, const Tinta& t) {
            pagina(p, QRect(2, 1, 11, 15), t.papel, QColor(0x40, 0x40, 0x40));
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            for (int y = 5; y <= 9; y += 2)
                p.drawLine(4, y, 9, y);
            p.setPen(t.contorno);
            p.setBrush(t.cor);
            // A plus sign made of a vertical bar from x 11 to 13 and a horizontal bar at y 11 to
            // 13, over the page's lower right.
            p.drawPolygon(QPolygon({{11, 8},
                                    {13, 8},
                                    {13, 11},
                                    {16, 11},
                                    {16, 13},
                                    {13, 13},
                                    {13, 16},
                                    {11, 16},
                                    {11, 13},
                                    {8, 13},
                                    {8, 11},
                                    {11, 11}}));
        },
        false);
}

QIcon figuraAnterior() {
    return icone(
        20, [](QPainter& p, const Tinta& t) { seta(p, t, false); }, true);
}

QIcon figuraProximo() {
    return icone(
        20, [](QPainter& p, const Tinta& t) { seta(p, t, true); }, true);
}

QIcon figuraImpressora() {
    return icone(
        18,
        [](QPainter& p, const Tinta& t) {
            // The printer's bottom sheet is drawn after the grey body so that it sits in front of
            // it.
            const QColor escuro(0x30, 0x30, 0x30);
            p.setPen(escuro);
            p.setBrush(t.papel);
            p.drawRect(4, 1, 9, 6);
            p.setBrush(QColor(0xB4, 0xB4, 0xB4));
            p.drawRect(1, 6, 15, 7);
            p.setPen(QColor(0xE0, 0xE0, 0xE0));
            p.drawLine(2, 7, 15, 7);
            p.setPen(escuro);
            p.setBrush(t.papel);
            p.drawRect(4, 11, 9, 5);
            p.setPen(QColor(0x90, 0x90, 0x90));
            p.drawLine(6, 13, 11, 13);
            // fillRect ignores the pen, so the mark is exactly 2 × 1 pixels in the palette's fill
            // colour.
            p.fillRect(13, 9, 2, 1, t.cor);
        },
        false);
}

QIcon figuraAlterar() {
    return icone(
        16,
        [](QPainter& p, const Tinta& t) {
            pagina(p, QRect(1, 1, 10, 13), t.papel, QColor(0x50, 0x50, 0x50));
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            for (int y = 5; y <= 11; y += 2)
                p.drawLine(3, y, 8, y);
            // The pencil, from its eraser at the top right down to the point.
            p.setPen(t.contornoLapis);
            p.setBrush(t.madeira);
            // The pencil body runs from (13, 2)–(15, 4) down to (6, 9)–(8, 11); the eraser is
            // drawn afterwards and covers its top end.
            p.drawPolygon(QPolygon({{13, 2}, {15, 4}, {8, 11}, {6, 9}}));
            p.setBrush(t.borracha);
            p.drawPolygon(QPolygon({{13, 2}, {15, 4}, {14, 5}, {12, 3}}));
            p.setPen(QColor(0x20, 0x20, 0x20));
            // The point is a fixed near-black, identical in the disabled form.
            p.drawLine(5, 12, 6, 11);
        },
        true);
}
