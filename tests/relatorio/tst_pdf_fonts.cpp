// Text in the PDF files the engine writes: glyphs of a font embedded as a subset, which a reader
// turns back into the text; and a font whose licence forbids embedding, whose text is drawn as
// outlines and whose file goes nowhere.

#include "Execucao.h"
#include "plataforma/relatorio/pdf/Device.h"
#include "plataforma/relatorio/pdf/DrawGlyphRun.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using plataforma::relatorio::pdf::Device;

namespace {

const QString FontFile = u"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"_s;

// The font file with the embedding permissions of its OS/2 table changed.
QByteArray withEmbedding(QByteArray font, quint16 permissions) {
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const char* record = font.constData() + 12 + 16 * i;
        if (QByteArrayView(record, 4) == "OS/2") {
            const quint32 offset = qFromBigEndian<quint32>(record + 8);
            qToBigEndian(permissions, font.data() + offset + 8);
        }
    }
    return font;
}

// Writes text in the font at the top left of an A6 page.
QString writeText(const QByteArray& font, const QString& text, const QString& folder) {
    const QRawFont raw(font, 120);
    QGlyphRun run;
    run.setRawFont(raw);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    run.setGlyphIndexes(glyphs);
    QList<QPointF> positions;
    double x = 0;
    for (const QPointF advance : raw.advancesForGlyphIndexes(glyphs)) {
        positions << QPointF(x, 0);
        x += advance.x();
    }
    run.setPositions(positions);

    const QPageLayout a6(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF());
    Device pdf(a6, 300, u"Teste"_s, u"Etiquetas"_s);
    QPainter painter(&pdf);
    painter.setPen(Qt::black);
    plataforma::relatorio::pdf::drawGlyphRun(painter, QPointF(60, 200), run);
    painter.end();
    const QString path = folder + u"/texto.pdf"_s;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf.finish()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Dark dots of the top quarter of the page at 50 dpi.
int inkAtTop(const QString& pdf) {
    const QByteArray gray =
        executarPrograma(u"pdftoppm"_s, {u"-r"_s, u"50"_s, u"-gray"_s, pdf}).bytes;
    const QImage page = QImage::fromData(gray, "PGM");
    int ink = 0;
    for (int y = 0; y < page.height() / 4; ++y) {
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

} // namespace

class TestPdfFonts : public QObject {
    Q_OBJECT

private slots:
    void embeddedAsSubset();
    void restrictedFontDrawnAsOutlines();
};

void TestPdfFonts::embeddedAsSubset() {
    QFile file(FontFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString pdf = writeText(file.readAll(), u"Preço µ 12,90"_s, dir.path());
    QCOMPARE(textoDoPdf(pdf, {u"-raw"_s}).trimmed(), u"Preço µ 12,90"_s);
    const QString fonts = executarPrograma(u"pdffonts"_s, {pdf}).saida;
    QVERIFY2(fonts.contains(u"+LiberationSans"_s) && fonts.contains(u"CID TrueType"_s),
             qPrintable(fonts));
    QVERIFY(inkAtTop(pdf) > 100);
    // The whole font file is about 400 KB; a subset of ten glyphs is a few.
    QVERIFY2(QFile(pdf).size() < 20000, qPrintable(QString::number(QFile(pdf).size())));
}

void TestPdfFonts::restrictedFontDrawnAsOutlines() {
    QFile file(FontFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    constexpr quint16 RestrictedLicence = 0x0002;
    QTemporaryDir dir;
    const QString pdf =
        writeText(withEmbedding(file.readAll(), RestrictedLicence), u"Preço 12,90"_s, dir.path());
    const QStringList fonts =
        executarPrograma(u"pdffonts"_s, {pdf}).saida.split(u'\n', Qt::SkipEmptyParts);
    // Only the two heading lines: no font in the file.
    QCOMPARE(fonts.size(), 2);
    QVERIFY(inkAtTop(pdf) > 100);
}

QTEST_MAIN(TestPdfFonts)
#include "tst_pdf_fonts.moc"
