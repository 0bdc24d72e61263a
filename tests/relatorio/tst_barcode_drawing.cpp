/*
 * Renders bar codes encoded by Barcode onto raster images and PDF pages, then checks them by
 * pixels, by text pulled from the PDF, and by scanning them with the external zbarimg and pdftoppm
 * programs run through executarPrograma. Every drawing goes through drawInMillimetres, which
 * scales the painter so one unit is a millimetre and puts the symbol's box a fixed margin in from
 * the top left, so boxInPixels can find the box in any image. Files are written under one
 * temporary directory and named by each data row's tag.
 */
#include "plataforma/relatorio/Barcode.h"
#include "plataforma/relatorio/BarcodeCache.h"
#include "tests/apoio/Execucao.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// White space around the box, wide enough for any symbology's quiet zone.
constexpr double margin = 6;

// Size of an image that holds the box plus the margin on every side. For example, a 40 x 15 mm box
// at 300 dpi becomes 52 x 27 mm, which is 614.2 x 318.9 px, and toSize rounds that to 614 x 319.
QSize pixelSize(QSizeF box, double dpi) {
    return QSizeF((box.width() + 2 * margin) * dpi / 25.4, (box.height() + 2 * margin) * dpi / 25.4)
        .toSize();
}

// The scale is applied before drawing, so Barcode::draw works in millimetre coordinates and the
// box's top left sits at (margin, margin).
void drawInMillimetres(QPainter& painter, const Barcode& barcode, double dpi) {
    painter.scale(dpi / 25.4, dpi / 25.4);
    barcode.draw(painter, QPointF(margin, margin));
}

// The image is filled white first because isBlank demands exactly white pixels wherever nothing
// was drawn.
QImage renderImage(const Barcode& barcode, QSizeF box, double dpi) {
    QImage image(pixelSize(box, dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawInMillimetres(painter, barcode, dpi);
    return image;
}

// Writes a one-page PDF at 1200 dpi whose page is exactly the box plus the margin on each side,
// with no page margins, so the millimetre drawing lands where renderImage puts it. The file is
// finished when the painter is destroyed at the end of the function.
void writePdf(const QString& path, const Barcode& barcode, QSizeF box) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(box + QSizeF(2 * margin, 2 * margin), QPageSize::Millimeter,
                                 QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    drawInMillimetres(painter, barcode, 1200);
}

// Runs zbarimg quietly on the PNG and returns its trimmed output. The tests compare this with
// lines such as EAN-13:7891000000014, that is symbology, colon, data.
QString decode(const QString& png) {
    return executarPrograma(u"zbarimg"_s, {u"-q"_s, u"--nodbus"_s, png}).saida.trimmed();
}

// Rasterises the PDF at 300 dpi into a single PNG. With -singlefile, pdftoppm names the file
// prefix plus .png, which is the path returned; the run's result is not looked at.
QString rasterisePdf(const QString& pdf, const QString& prefix) {
    executarPrograma(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-png"_s, u"-singlefile"_s, pdf, prefix});
    return prefix + u".png"_s;
}

// True only if every pixel of the inclusive rectangle is pure white, so even an antialiased grey
// pixel counts as drawn.
bool isBlank(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// A pixel counts as part of a bar when its grey level is below mid-scale, so antialiased edges are
// split at the half-way point.
bool isDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The box in the pixels of an image rendered at dpi.
QRect boxInPixels(QSizeF box, double dpi) {
    const double k = dpi / 25.4;
    // toAlignedRect rounds outward, so the rectangle covers every pixel that the box touches.
    return QRectF(margin * k, margin * k, box.width() * k, box.height() * k).toAlignedRect();
}

// A 12-digit EAN-13 request in a 40 x 15 mm box by default. The check digit is computed, so
// scanners read 7891000000014.
BarcodeRequest ean13(double module, QSizeF box = QSizeF(40, 15)) {
    return {u"bcEAN_13"_s, u"789100000001"_s, module, box, QFont(u"Courier New"_s, 8)};
}

} // namespace

class TestBarcodeDrawing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scansAsData_data();
    void scansAsData();
    void pdfKeepsDigitsAsText();
    void invalidDataDrawsNothing_data();
    void invalidDataDrawsNothing();
    void barsKeepModuleWidth_data();
    void barsKeepModuleWidth();
    void narrowBoxCutsSymbol();
    void digitsTakeBottomOfBox_data();
    void digitsTakeBottomOfBox();
    void cacheMatchesFreshEncoding();
    void modulesTakeWholeDots_data();
    void modulesTakeWholeDots();
    void snappedSymbolWiderThanBoxIsWhole();
    void oneSymbolAfterAnother();

private:
    // Holds every PNG and PDF the tests write; it is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestBarcodeDrawing::initTestCase() {
    // Later tests write into this directory, so a directory that could not be created stops the
    // whole run here.
    QVERIFY(m_dir.isValid());
}

// Each entry of codes yields up to five rows: plain at 300 dpi, snapped to 203 dpi, snapped to 300
// dpi, a PDF at 1200 dpi rasterised at 300, and plain at 203 dpi. The device column chooses the
// drawing path in scansAsData.
void TestBarcodeDrawing::scansAsData_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<BarcodeRequest>("request");
    QTest::addColumn<QString>("decoded");

    const QFont courier(u"Courier New"_s, 8);
    const QFont courierBold(u"Courier New"_s, 8, QFont::Bold);
    const QFont arial(u"Arial"_s, 8);
    const struct {
        const char* name;
        BarcodeRequest request;
        QString decoded;
    } codes[] = {
        {"ean13-0.33",
         {u"bcEAN_13"_s, u"789100000001"_s, 0.33, {38.1, 17.463}, courier},
         u"EAN-13:7891000000014"_s},
        {"ean13-0.25",
         {u"bcEAN_13"_s, u"7896004000015"_s, 0.25, {30, 10}, courierBold},
         u"EAN-13:7896004000015"_s},
        {"ean13-0.2",
         {u"bcEAN_13"_s, u"789100000001"_s, 0.2, {22.49, 10.054}, courierBold},
         u"EAN-13:7891000000014"_s},
        {"ean13-0.15",
         {u"bcEAN_13"_s, u"789100000001"_s, 0.15, {19.315, 6.879}, courier},
         u"EAN-13:7891000000014"_s},
        {"code128-0.33",
         {u"bcCode128"_s, u"7891000000017"_s, 0.33, {45, 12}, arial},
         u"CODE-128:7891000000017"_s},
        {"code128-0.254",
         {u"bcCode128"_s, u"Abc-12,5"_s, 0.254, {32.015, 10.054}, arial},
         u"CODE-128:Abc-12,5"_s},
        {"code128-0.2",
         {u"bcCode128"_s, u"7891000000017"_s, 0.2, {28, 10}, arial},
         u"CODE-128:7891000000017"_s},
        {"code128-0.15",
         {u"bcCode128"_s, u"7891000000017"_s, 0.15, {20, 8}, arial},
         u"CODE-128:7891000000017"_s},
    };
    for (const auto& code : codes) {
        QTest::addRow("image-300dpi-%s", code.name)
            << u"image300"_s << code.request << code.decoded;
        // A printer of known resolution: bars on its dots scan however thin the template's.
        for (const int dpi : {203, 300}) {
            BarcodeRequest snapped = code.request;
            // Setting resolution snaps the modules to that printer's dots; the image is then
            // rendered at the same dpi, image203 or image300.
            snapped.resolution = dpi;
            QTest::addRow("image-%ddpi-snapped-%s", dpi, code.name)
                << u"image%1"_s.arg(dpi) << snapped << code.decoded;
        }
        QTest::addRow("pdf-1200dpi-%s", code.name) << u"pdf"_s << code.request << code.decoded;
        // Only modules of at least 0.25 mm are tried unsnapped at 203 dpi. There 0.25 mm is 1.998
        // dots, while 0.2 mm is 1.6 dots and 0.15 mm is 1.2 dots.
        if (code.request.moduleWidth >= 0.25)
            QTest::addRow("image-203dpi-%s", code.name)
                << u"image203"_s << code.request << code.decoded;
    }
    // zbar reports a UPC-A as the EAN-13 it is part of, with a leading zero.
    const struct {
        const char* name;
        QString type;
        QString data;
        QString decoded;
    } others[] = {
        {"ean8", u"bcEAN_8"_s, u"1234567"_s, u"EAN-8:12345670"_s},
        {"upca", u"bcUPC_A"_s, u"01234567890"_s, u"EAN-13:0012345678905"_s},
        {"code39", u"bcCode39"_s, u"ABC-12"_s, u"CODE-39:ABC-12"_s},
        {"code93", u"bcCode93"_s, u"ABC-12"_s, u"CODE-93:ABC-12"_s},
        {"i2of5", u"bcInterleaved2of5"_s, u"123456"_s, u"I2/5:123456"_s},
        {"codabar", u"bcCodabar"_s, u"A123456B"_s, u"Codabar:A123456B"_s},
    };
    // Each of the other symbologies gets one row, at 300 dpi, with 0.33 mm modules in a 45 x 15 mm
    // box.
    for (const auto& other : others)
        QTest::addRow("image-300dpi-%s", other.name)
            << u"image300"_s << BarcodeRequest{other.type, other.data, 0.33, {45, 15}, courier}
            << other.decoded;
}

// Encodes the request, draws it on the row's device and requires zbarimg to read back the expected
// symbology and data. A PDF row writes base.pdf and rasterises it to base.png. Image rows render
// straight to base.png, at 203 dpi for image203 and at 300 dpi otherwise.
void TestBarcodeDrawing::scansAsData() {
    QFETCH(QString, device);
    QFETCH(BarcodeRequest, request);
    QFETCH(QString, decoded);

    const Barcode barcode = Barcode::encode(request);
    // An invalid encoding fails the row with the barcode's own error text instead of a scan
    // mismatch.
    QVERIFY2(barcode.isValid(), qPrintable(barcode.error()));
    // Each row has its own data tag, so each row gets its own files in the temporary directory.
    const QString base = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QString png = base + u".png"_s;
    if (device == u"pdf") {
        writePdf(base + u".pdf"_s, barcode, request.boxSize);
        png = rasterisePdf(base + u".pdf"_s, base);
    } else {
        const double dpi = device == u"image203" ? 203 : 300;
        QVERIFY(renderImage(barcode, request.boxSize, dpi).save(png));
    }
    QCOMPARE(decode(png), decoded);
}

// The human-readable line must survive as text in the PDF. Extracted and with its whitespace
// collapsed, it gives the first digit, then two groups of six, ending with the computed check
// digit 4.
void TestBarcodeDrawing::pdfKeepsDigitsAsText() {
    const BarcodeRequest request = ean13(0.33);
    const QString pdf = m_dir.filePath(u"text.pdf"_s);
    writePdf(pdf, Barcode::encode(request), request.boxSize);
    const QString text = textoDoPdf(pdf, {}).simplified();
    QCOMPARE(text, u"7 891000 000014"_s);
}

// Barcode::encode refuses every row here: a wrong check digit, too few digits, empty Code 128
// data, and a symbology name it does not support.
void TestBarcodeDrawing::invalidDataDrawsNothing_data() {
    QTest::addColumn<BarcodeRequest>("request");

    const QFont font(u"Courier New"_s, 8);
    QTest::newRow("ean13-wrong-check")
        << BarcodeRequest{u"bcEAN_13"_s, u"7891000000017"_s, 0.33, {40, 15}, font};
    QTest::newRow("ean13-short") << BarcodeRequest{u"bcEAN_13"_s, u"789"_s, 0.33, {40, 15}, font};
    QTest::newRow("code128-empty")
        << BarcodeRequest{u"bcCode128"_s, QString(), 0.33, {40, 15}, font};
    QTest::newRow("unsupported") << BarcodeRequest{
        u"bcPostNet"_s, u"12345"_s, 0.33, {40, 15}, font};
}

// Drawing a refused barcode must leave the whole image white, margins included.
void TestBarcodeDrawing::invalidDataDrawsNothing() {
    QFETCH(BarcodeRequest, request);

    const QImage image = renderImage(Barcode::encode(request), request.boxSize, 300);
    QVERIFY(isBlank(image, image.rect()));
}

// Module widths, all drawn as EAN-13 in the default 40 x 15 mm box at 600 dpi.
void TestBarcodeDrawing::barsKeepModuleWidth_data() {
    QTest::addColumn<double>("module");

    QTest::newRow("0.33") << 0.33;
    QTest::newRow("0.254") << 0.254;
    QTest::newRow("0.2") << 0.2;
    QTest::newRow("0.15") << 0.15;
}

// EAN-13 puts its first digit in the 11 modules left of the bars, then 95 modules of bars.
void TestBarcodeDrawing::barsKeepModuleWidth() {
    QFETCH(double, module);

    const double dpi = 600;
    const BarcodeRequest request = ean13(module);
    const QImage image = renderImage(Barcode::encode(request), request.boxSize, dpi);
    const QRect box = boxInPixels(request.boxSize, dpi);
    // Two pixels below the box's top, the scan row crosses only bars, above the digits. The full
    // image width is scanned, so a stray mark in the margin would also shift first or last.
    const int y = box.top() + 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (isDark(image, x, y)) {
            last = x;
            if (first < 0)
                first = x;
        }
    }
    const double k = dpi / 25.4;
    // Edges may be off by 1.5 px. For 0.33 mm modules, k is 23.62 px per mm: the first bar should
    // start at (6 + 3.63) * k = 227.5 px, and the last should end at (6 + 34.98) * k = 968.0 px,
    // which is why last + 1 is the value compared.
    QVERIFY(std::abs(first - (margin + 11 * module) * k) <= 1.5);
    QVERIFY(std::abs(last + 1 - (margin + 106 * module) * k) <= 1.5);
}

void TestBarcodeDrawing::narrowBoxCutsSymbol() {
    // A 0.33 mm EAN-13 needs 106 * 0.33 = 34.98 mm, more than the 20 mm box. Something must be
    // drawn inside the box, and nothing from two pixels past its right or bottom edge onward.
    const BarcodeRequest request = ean13(0.33, QSizeF(20, 12));
    const QImage image = renderImage(Barcode::encode(request), request.boxSize, 300);
    const QRect box = boxInPixels(request.boxSize, 300);
    QVERIFY(!isBlank(image, box));
    QVERIFY(
        isBlank(image, QRect(box.right() + 2, 0, image.width() - box.right() - 2, image.height())));
    QVERIFY(isBlank(image,
                    QRect(0, box.bottom() + 2, image.width(), image.height() - box.bottom() - 2)));
}

// The gaps are millimetres between the bottom of the start bar and the bottom of the box. A font
// set by pixel size, as in the first row, is expected to let the bars run to the box's bottom. An
// 8 pt font leaves 2.5 to 4 mm, and a 72 pt font is held to about half of the 12 mm box.
void TestBarcodeDrawing::digitsTakeBottomOfBox_data() {
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<double>("minimumGap");
    QTest::addColumn<double>("maximumGap");

    QTest::newRow("no-text") << 0.0 << 0.0 << 0.1;
    QTest::newRow("8pt") << 8.0 << 2.5 << 4.0;
    QTest::newRow("huge-font-keeps-half-of-box") << 72.0 << 5.5 << 6.1;
}

// The start bar of Code 128 lies left of the centred text, so its length shows how much of
// the box the human-readable line takes.
void TestBarcodeDrawing::digitsTakeBottomOfBox() {
    QFETCH(double, pointSize);
    QFETCH(double, minimumGap);
    QFETCH(double, maximumGap);

    QFont font(u"Arial"_s);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    else
        font.setPixelSize(10);
    const BarcodeRequest request{u"bcCode128"_s, u"7891000000017"_s, 0.33, {45, 12}, font};
    const double dpi = 600;
    const QImage image = renderImage(Barcode::encode(request), request.boxSize, dpi);
    const QRect box = boxInPixels(request.boxSize, dpi);
    // One module right of the box's left edge, 0.33 mm or round(7.8) = 8 px, falls on the start
    // bar, which must be dark just below the box's top.
    const int x = box.left() + qRound(0.33 * dpi / 25.4);
    QVERIFY(isDark(image, x, box.top() + 1));
    int bottom = box.top();
    // Walks down while the column stays dark, so bottom ends on the bar's last dark pixel.
    while (bottom + 1 < image.height() && isDark(image, x, bottom + 1))
        ++bottom;
    // The pixels between the bar's end and the box's bottom, converted back to millimetres.
    const double gap = (box.bottom() - bottom) * 25.4 / dpi;
    QVERIFY2(gap >= minimumGap && gap <= maximumGap, qPrintable(QString::number(gap)));
}

// Each request differs from the one before in one part of the cache's key only.
void TestBarcodeDrawing::cacheMatchesFreshEncoding() {
    BarcodeRequest request = ean13(0.33);
    QList<BarcodeRequest> requests{request};
    request.data = u"7896004000015"_s;
    requests.append(request);
    request.moduleWidth = 0.25;
    requests.append(request);
    request.boxSize.setHeight(9);
    requests.append(request);
    request.boxSize.setWidth(22);
    requests.append(request);
    request.font.setBold(true);
    requests.append(request);
    request.font.setPointSize(6);
    requests.append(request);
    request.type = u"bcCode128"_s;
    requests.append(request);
    // The first request comes back after seven different ones.
    requests.append(requests.front());

    BarcodeCache cache(3);
    // Each cached barcode must draw pixel for pixel like a fresh encoding. A cache that handed
    // back an entry for a request differing in one field would fail on the row right after that
    // change.
    for (const BarcodeRequest& s : std::as_const(requests)) {
        const QImage cached = renderImage(cache.barcode(s), s.boxSize, 300);
        QCOMPARE(cached, renderImage(Barcode::encode(s), s.boxSize, 300));
    }
}

// dots is the expected module width in printer dots: the whole number nearest to module * dpi /
// 25.4, but at least one. For example, 0.33 mm at 203 dpi is 2.64 and gives 3; 0.15 mm at 300 dpi
// is 1.77 and gives 2; 0.05 mm at 203 dpi is 0.4 and still gives 1.
void TestBarcodeDrawing::modulesTakeWholeDots_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("data");
    QTest::addColumn<double>("module");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dots");

    QTest::newRow("ean13-0.2-203") << u"bcEAN_13"_s << u"789100000001"_s << 0.2 << 203 << 2;
    QTest::newRow("ean13-0.33-203") << u"bcEAN_13"_s << u"789100000001"_s << 0.33 << 203 << 3;
    QTest::newRow("ean13-0.15-203") << u"bcEAN_13"_s << u"789100000001"_s << 0.15 << 203 << 1;
    QTest::newRow("ean13-0.2-300") << u"bcEAN_13"_s << u"789100000001"_s << 0.2 << 300 << 2;
    QTest::newRow("ean13-0.15-300") << u"bcEAN_13"_s << u"789100000001"_s << 0.15 << 300 << 2;
    QTest::newRow("code128-0.254-203") << u"bcCode128"_s << u"Abc-12,5"_s << 0.254 << 203 << 2;
    QTest::newRow("thinner-than-a-dot") << u"bcCode128"_s << u"Abc-12,5"_s << 0.05 << 203 << 1;
    // Wide bars three modules wide stay three times the narrow ones.
    QTest::newRow("code39-0.2-203") << u"bcCode39"_s << u"ABC-12"_s << 0.2 << 203 << 2;
    QTest::newRow("i2of5-0.33-300") << u"bcInterleaved2of5"_s << u"123456"_s << 0.33 << 300 << 4;
}

// Drawn on the device it is snapped for, from a dot's edge, every bar and every space between
// two bars is a whole number of modules of the nearest whole number of dots.
void TestBarcodeDrawing::modulesTakeWholeDots() {
    QFETCH(QString, type);
    QFETCH(QString, data);
    QFETCH(double, module);
    QFETCH(int, dpi);
    QFETCH(int, dots);

    BarcodeRequest request{type, data, module, {60, 12}, QFont()};
    request.resolution = dpi;
    const Barcode barcode = Barcode::encode(request);
    QVERIFY2(barcode.isValid(), qPrintable(barcode.error()));
    // The snapped module is the whole dots in millimetres; for the first row that is 2 * 25.4 /
    // 203 = 0.2502 mm.
    QCOMPARE(barcode.moduleWidth(), dots * 25.4 / dpi);
    // At 70 mm wide, the image leaves room for the 60 mm box after the offset. Drawing starts five
    // whole dots in, so module edges fall on dot edges.
    QImage image(qCeil(70 * dpi / 25.4), qCeil(12 * dpi / 25.4), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(dpi / 25.4, dpi / 25.4);
        barcode.draw(painter, QPointF(5 * 25.4 / dpi, 0));
    }
    // Run lengths along the row two dots from the top, starting at x = 5; a new run begins at each
    // change between dark and light.
    QList<int> runs;
    bool dark = false;
    for (int x = 5; x < image.width(); ++x) {
        if (isDark(image, x, 2) != dark || runs.isEmpty()) {
            runs.append(0);
            dark = isDark(image, x, 2);
        }
        ++runs.back();
    }
    // More than ten runs shows that a symbol was actually drawn.
    QVERIFY(runs.size() > 10);
    // Only runs with another run on each side are checked; the first and last runs touch the ends
    // of the scanned row.
    for (qsizetype i = 1; i + 1 < runs.size(); ++i)
        QVERIFY2(runs[i] % dots == 0, qPrintable(u"run %1 of %2 dots"_s.arg(i).arg(runs[i])));
}

// Template 2's 0.2 mm bars take two dots at 203 dpi, 0.25 mm: wider than its 22.49 mm box.
// Cut at the box's edge the symbol would not scan; drawn whole it does, and says so.
void TestBarcodeDrawing::snappedSymbolWiderThanBoxIsWhole() {
    BarcodeRequest request{
        u"bcEAN_13"_s, u"789100000001"_s, 0.2, {22.49, 10.054}, QFont(u"Courier New"_s, 8)};
    // Unsnapped, the symbol is 106 * 0.2 = 21.2 mm wide, which fits the 22.49 mm box.
    QVERIFY(!Barcode::encode(request).widerThanBox());
    request.resolution = 203;
    const Barcode barcode = Barcode::encode(request);
    QVERIFY(barcode.widerThanBox());
    // Snapped to 203 dpi, the width is 106 modules of two dots each, 26.52 mm.
    QCOMPARE(barcode.width(), 106 * 2 * 25.4 / 203);
    // The image is drawn with a 30 mm box, so the whole 26.52 mm symbol lies inside it and can be
    // scanned.
    const QImage image = renderImage(barcode, QSizeF(30, 10.054), 203);
    const QString png = m_dir.filePath(u"wider.png"_s);
    QVERIFY(image.save(png));
    QCOMPARE(decode(png), u"EAN-13:7891000000014"_s);
}

// Every bar code is encoded in the symbol the one before used: none may keep anything of it.
void TestBarcodeDrawing::oneSymbolAfterAnother() {
    const QFont courier(u"Courier New"_s, 8);
    const QSizeF box(60, 20);
    const QList<BarcodeRequest> requests{
        {u"bcEAN_13"_s, u"789100000001"_s, 0.33, box, courier},
        {u"bcEAN_8"_s, u"9638507"_s, 0.33, box, courier},
        {u"bcUPC_A"_s, u"03600029145"_s, 0.33, box, courier, 203},
        {u"bcCode128"_s, u"Abc-12,5"_s, 0.254, box, courier},
        {u"bcCode39"_s, u"CODE 39"_s, 0.25, box, QFont()},
        {u"bcCode93"_s, u"CODE93"_s, 0.25, box, courier},
        {u"bcInterleaved2of5"_s, u"1234567890"_s, 0.3, box, courier, 300},
        {u"bcCodabar"_s, u"A123456B"_s, 0.3, box, courier},
        // Refused by libzint itself, with its own message.
        {u"bcCode128"_s, QString(300, u'x'), 0.25, box, courier},
    };
    QList<QImage> alone;
    QStringList errors;
    // Each request encoded on its own gives the reference image and error text. The last refusal
    // must carry the program's Code 128 prefix ahead of libzint's own text.
    for (const BarcodeRequest& request : requests) {
        const Barcode barcode = Barcode::encode(request);
        alone << renderImage(barcode, box, 300);
        errors << barcode.error();
    }
    QVERIFY(errors.last().startsWith(u"Código de barras Code 128 inválido"_s));
    // Covers every ordered pair, including a request after itself, 81 runs in all. After encoding
    // the earlier request, encoding the later one must give the same error and the same pixels as
    // it did alone.
    for (qsizetype before = 0; before < requests.size(); ++before) {
        for (qsizetype after = 0; after < requests.size(); ++after) {
            Barcode::encode(requests[before]);
            const Barcode barcode = Barcode::encode(requests[after]);
            QCOMPARE(barcode.error(), errors[after]);
            QVERIFY2(renderImage(barcode, box, 300) == alone[after],
                     qPrintable(u"%1 after %2"_s.arg(requests[after].type, requests[before].type)));
        }
    }
}

QTEST_MAIN(TestBarcodeDrawing)
#include "tst_barcode_drawing.moc"
