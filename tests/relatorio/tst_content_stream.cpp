// Numbers on a PDF page: the same values Qt's own writer wrote (nine significant digits, cut
// off), so that pages keep their geometry to the last digit, without the trailing zeros.

#include "plataforma/relatorio/pdf/ContentStream.h"

#include <QTest>
#include <limits>

using plataforma::relatorio::pdf::ContentStream;

class TestContentStream : public QObject {
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void glyphsAndWholeNumbers();
};

// Each value is written with one trailing space, no leading zero before the point and no trailing
// zeros. Negative zero, NaN and 1e-10 print as 0. Large values print whole with no exponent, as
// 1e20 shows, and 123456789.75 loses its fraction. 1200 / 25.4 = 47.24409448... is cut to
// 47.2440944, not rounded.
void TestContentStream::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("zero") << 0.0 << QByteArray("0 ");
    QTest::newRow("negative zero") << -0.0 << QByteArray("0 ");
    QTest::newRow("whole") << 842.0 << QByteArray("842 ");
    QTest::newRow("half") << 0.5 << QByteArray(".5 ");
    QTest::newRow("negative fraction") << -0.25 << QByteArray("-.25 ");
    QTest::newRow("millimetres at 1200 dpi") << 1200 / 25.4 << QByteArray("47.2440944 ");
    QTest::newRow("cut, not rounded") << 0.0599999999 << QByteArray(".059999999 ");
    QTest::newRow("sixty-fourths") << 3.0625 << QByteArray("3.0625 ");
    QTest::newRow("nine whole digits") << 123456789.75 << QByteArray("123456789 ");
    QTest::newRow("below the last digit") << 1e-10 << QByteArray("0 ");
    QTest::newRow("negative below the last digit") << -1e-10 << QByteArray("0 ");
    QTest::newRow("almost one") << 0.9999999999 << QByteArray(".999999999 ");
    QTest::newRow("zeros inside the fraction") << 2.0005 << QByteArray("2.0005 ");
    QTest::newRow("too large to have a fraction") << 1e20 << QByteArray("1000000000000000000 ");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray("0 ");
}

void TestContentStream::numbers() {
    QFETCH(double, value);
    QFETCH(QByteArray, written);
    ContentStream stream;
    // Twice: the second comes from the numbers already written.
    stream << value << value;
    // The expected bytes are the single written form repeated, each copy with its own trailing
    // space.
    QCOMPARE(stream.bytes().toByteArray(), written + written);
}

void TestContentStream::glyphsAndWholeNumbers() {
    ContentStream stream;
    // Strings are copied unchanged with no space, so /F and 7 join into /F7. Whole numbers get a
    // trailing space, down to the most negative qint64.
    stream << "BT\n/F" << 7 << qint64(-12) << std::numeric_limits<qint64>::min();
    // Glyph ids become four upper-case hex digits in angle brackets, with nothing between
    // consecutive glyphs.
    stream.appendGlyph(0x2c);
    stream.appendGlyph(0xffff);
    QCOMPARE(stream.bytes().toByteArray(),
             QByteArray("BT\n/F7 -12 -9223372036854775808 <002C><FFFF>"));
}

QTEST_MAIN(TestContentStream)
#include "tst_content_stream.moc"
