/*
 * Tests the Report model built over the template format's object tree. It covers lengths read and
 * written in each unit, and streams written back byte for byte, including unknown classes and
 * properties and the 23 built-in templates. It also covers page-request handlers and pipelines
 * bound by name, invalid files refused with their messages, and saving. Trees from labelTemplate
 * and treeWithStrangers become streams through format::writeStream and are loaded with
 * loadFromStream or, after writing a file, loadFromFile. Bands, printer setup and controls are
 * handles into the loaded tree, so their setters change what toStream writes.
 */
#include "modelos/ModelosHex.h"
#include "plataforma/Exception.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/StartingLayout.h"
#include "plataforma/relatorio/format/HexText.h"
#include "plataforma/relatorio/format/Schema.h"
#include "plataforma/relatorio/format/Writer.h"
#include "tests/apoio/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <unistd.h>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

// Lets Units serve as a QTest data column.
Q_DECLARE_METATYPE(plataforma::relatorio::Units)

namespace {

// A label template in millimetres with one data text; handler names the page-request handler.
format::Object labelTemplate(const QString& handler) {
    // Starts from a bare TppReport object, not a default Report. An empty handler name leaves
    // OnPageRequest empty, as loadReplacesHandlerBinding reads it back.
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    report.setDataPipelineName(u"Selecionados"_s);
    PrinterSetup page = report.printerSetup();
    page.setPaperName(u"A4"_s);
    page.setMmPaperWidth(210000);
    page.setMmPaperHeight(297000);
    report.setUnits(Units::Millimeters);
    report.setOnPageRequest(handler);
    Band detail = report.addBand(BandKind::Detail);
    detail.setMmHeight(30000);
    Control text = detail.addControl(ControlKind::DataText, u"ppDBText1"_s);
    text.setDataField(u"CDESCRICAO"_s);
    text.setDataPipelineName(u"Selecionados"_s);
    return report.layout();
}

// Classes and properties that the engine does not know, among ones it does.
format::Object treeWithStrangers() {
    // PassSetting goes in at index 3, between properties the report already has. The memo, the
    // extra Ellipsis on the data text and the summary band add strangers at the band, control and
    // report levels.
    format::Object tree = labelTemplate(u"ppReport1PageRequest"_s);
    tree.properties.insert(tree.properties.begin() + 3,
                           {u"PassSetting"_s, format::Value::identifier(u"psTwoPass"_s)});
    format::Object& detail = tree.children.front();
    detail.children.push_back(
        {u"TppMemo"_s,
         u"ppMemo1"_s,
         {},
         {{u"Lines.Strings"_s, format::Value::list({format::Value::text(u"linha"_s)})}},
         {}});
    detail.children.front().properties.push_back({u"Ellipsis"_s, format::Value::boolean(true)});
    tree.children.push_back({u"TppSummaryBand"_s,
                             u"ppSummaryBand1"_s,
                             {},
                             {{u"mmHeight"_s, format::Value::integer(5000)}},
                             {}});
    return tree;
}

// The stream of a built-in template, from whichever store holds its id.
QByteArray builtInTemplate(quint8 id) {
    // Passes the same text to each of the three stores in turn, then turns what it holds at the
    // end into a stream.
    QString text;
    modelos::ModeloHexTermico(id, text);
    modelos::ModeloHexA4(id, text);
    modelos::ModeloHexA4Extra(id, text);
    return format::textToStream(text);
}

} // namespace

class TestReportModel : public QObject {
    Q_OBJECT

private slots:
    void startingLayout();
    void unitsRead_data();
    void unitsRead();
    void unitsWrite_data();
    void unitsWrite();
    void shrinkingToPaperMinusThreePassesNextCheck_data();
    void shrinkingToPaperMinusThreePassesNextCheck();
    void writesBackWhatItRead_data();
    void writesBackWhatItRead();
    void unknownPropertiesKeepTheirPlaceAfterAChange();
    void loadReplacesHandlerBinding();
    void unknownHandlerStaysInLayoutAndBindsNothing();
    void pipelineBoundByName();
    void invalidFilesRefused_data();
    void invalidFilesRefused();
    void failedLoadKeepsLayout();
    void saveRecordsFullPath();
    void failedSaveChangesNothing();
    void saveKeepsHardLink();
    void controlsReadThroughHandles();
};

// A default Report starts from the starting layout. Its detail band of 13229 thousandths reads as
// 13229 / 25400 inches. The last check is the page-request rule tested below: paper height minus
// the column header's height must leave at least 3 units.
void TestReportModel::startingLayout() {
    Report report;
    QCOMPARE(report.units(), Units::Inches);
    QCOMPARE(report.columns(), 5);
    QCOMPARE(report.mmColumnWidth(), 39460);
    QCOMPARE(report.dataPipelineName(), u"Selecionados"_s);
    QCOMPARE(report.onPageRequest(), u"ppReport1PageRequest"_s);
    QCOMPARE(report.language(), Language::Default);
    QCOMPARE(report.bands().size(), 5u);
    QCOMPARE(report.band(BandKind::ColumnHeader)->mmHeight(), 0);
    QCOMPARE(report.band(BandKind::Detail)->height(), 13229 / 25400.0f);
    QCOMPARE(report.printerSetup().paperHeight(), 297000 / 25400.0f);
    QVERIFY(report.printerSetup().paperHeight() - report.band(BandKind::ColumnHeader)->height() >=
            3);
}

// Lengths are stored in thousandths of a millimetre. 25400 is one inch, so it reads as 1 inch, 96
// screen pixels or 600 printer pixels; mm thousandths read unchanged.
void TestReportModel::unitsRead_data() {
    QTest::addColumn<Units>("units");
    QTest::addColumn<int>("thousandths");
    QTest::addColumn<float>("expected");
    QTest::newRow("inches A4") << Units::Inches << 297000 << 11.692913f;
    QTest::newRow("inches one") << Units::Inches << 25400 << 1.0f;
    QTest::newRow("millimetres") << Units::Millimeters << 32808 << 32.808f;
    QTest::newRow("mm thousandths") << Units::MMThousandths << 297127 << 297127.0f;
    QTest::newRow("screen pixels") << Units::ScreenPixels << 25400 << 96.0f;
    QTest::newRow("printer pixels") << Units::PrinterPixels << 25400 << 600.0f;
    QTest::newRow("negative") << Units::Millimeters << -1500 << -1.5f;
}

// Paper and band heights must convert alike, and both are set through handles.
void TestReportModel::unitsRead() {
    QFETCH(Units, units);
    QFETCH(int, thousandths);
    QFETCH(float, expected);
    Report report;
    report.setUnits(units);
    report.printerSetup().setMmPaperHeight(thousandths);
    report.band(BandKind::Detail)->setMmHeight(thousandths);
    QCOMPARE(report.printerSetup().paperHeight(), expected);
    QCOMPARE(report.band(BandKind::Detail)->height(), expected);
}

void TestReportModel::unitsWrite_data() {
    QTest::addColumn<Units>("units");
    QTest::addColumn<float>("length");
    QTest::addColumn<int>("expected");
    QTest::newRow("inches") << Units::Inches << 8.692913f << 220800;
    QTest::newRow("millimetres") << Units::Millimeters << 294.0f << 294000;
    QTest::newRow("millimetres rounded") << Units::Millimeters << 15.0814f << 15081;
    QTest::newRow("mm thousandths") << Units::MMThousandths << 13229.4f << 13229;
    QTest::newRow("screen pixels") << Units::ScreenPixels << 48.0f << 12700;
}

void TestReportModel::unitsWrite() {
    QFETCH(Units, units);
    QFETCH(float, length);
    QFETCH(int, expected);
    Report report;
    report.setUnits(units);
    report.printerSetup().setPaperHeight(length);
    report.band(BandKind::ColumnHeader)->setHeight(length);
    QCOMPARE(report.printerSetup().mmPaperHeight(), expected);
    QCOMPARE(report.band(BandKind::ColumnHeader)->mmHeight(), expected);
}

void TestReportModel::shrinkingToPaperMinusThreePassesNextCheck_data() {
    QTest::addColumn<Units>("units");
    QTest::addColumn<int>("paper");
    QTest::newRow("inches, A4") << Units::Inches << 297000;
    QTest::newRow("millimetres, A4") << Units::Millimeters << 297000;
    QTest::newRow("millimetres, 297.127") << Units::Millimeters << 297127;
    QTest::newRow("inches, 297.127") << Units::Inches << 297127;
    QTest::newRow("mm thousandths") << Units::MMThousandths << 297127;
}

// The page-request check sets the band to PaperHeight - 3 and expects the next check to pass.
void TestReportModel::shrinkingToPaperMinusThreePassesNextCheck() {
    // The band height is stored as whole thousandths and read back in the report's units. This
    // case checks that the round trip does not leave a gap a hair under 3. Two rows use 297.127
    // mm, which is not a whole millimetre. Setting paper + 10 first makes the check fail, so the
    // shrink has something to fix.
    QFETCH(Units, units);
    QFETCH(int, paper);
    Report report;
    report.setUnits(units);
    report.printerSetup().setMmPaperHeight(paper);
    Band band = *report.band(BandKind::ColumnHeader);
    band.setHeight(report.printerSetup().paperHeight() + 10);
    QVERIFY(report.printerSetup().paperHeight() - band.height() < 3);
    band.setHeight(report.printerSetup().paperHeight() - 3);
    QVERIFY(report.printerSetup().paperHeight() - band.height() >= 3);
}

void TestReportModel::writesBackWhatItRead_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("starting layout")
        << format::writeStream(plataforma::relatorio::startingLayout());
    QTest::newRow("unknown classes and properties") << format::writeStream(treeWithStrangers());
    QTest::newRow("label template") << format::writeStream(labelTemplate({}));
    for (quint8 id = 1; id <= 23; ++id)
        QTest::addRow("built-in template %d", id) << builtInTemplate(id);
}

// loadFromStream and toStream must give back exactly the loaded bytes, whether loaded from memory
// or from a file.
void TestReportModel::writesBackWhatItRead() {
    QFETCH(QByteArray, stream);
    Report report;
    report.loadFromStream(stream, u"modelo"_s);
    QCOMPARE(report.toStream(), stream);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"modelo.rtm"_s);
    QVERIFY(escreverArquivo(path, stream));
    Report fromFile;
    fromFile.loadFromFile(path);
    QCOMPARE(fromFile.toStream(), stream);
}

// After three changes through handles, the tree must equal the original with just those three
// properties set by format::setProperty. Unknown properties keep their places, known ones change
// in place, and TextAlignment, absent before, is added where setProperty puts it.
void TestReportModel::unknownPropertiesKeepTheirPlaceAfterAChange() {
    Report report;
    report.loadFromStream(format::writeStream(treeWithStrangers()), u"modelo"_s);
    report.setColumns(3);
    report.band(BandKind::Detail)->setMmHeight(25000);
    report.band(BandKind::Detail)->controls().front().setTextAlignment(TextAlignment::Center);

    format::Object expected = treeWithStrangers();
    format::setProperty(expected, u"Columns"_s, format::Value::integer(3));
    format::setProperty(expected.children.front(), u"mmHeight"_s, format::Value::integer(25000));
    format::setProperty(expected.children.front().children.front(), u"TextAlignment"_s,
                        format::Value::identifier(u"taCentered"_s));
    QCOMPARE(report.layout(), expected);
    QCOMPARE(report.toStream(), format::writeStream(expected));
}

// A default Report names ppReport1PageRequest, so setting the handlers binds the published
// handler. A loaded template with no handler name unbinds it, and raisePageRequest then calls
// nothing. Loading one that names it binds it again without another call to setHandlers.
void TestReportModel::loadReplacesHandlerBinding() {
    int calls = 0;
    HandlerRegistry handlers;
    handlers.publish(u"ppReport1PageRequest"_s, [&](Report&) { ++calls; });
    Report report;
    report.setHandlers(&handlers);
    QVERIFY(report.hasPageRequestHandler());
    report.raisePageRequest();
    QCOMPARE(calls, 1);

    report.loadFromStream(format::writeStream(labelTemplate({})), u"zebra"_s);
    QVERIFY(!report.hasPageRequestHandler());
    QCOMPARE(report.onPageRequest(), QString());
    report.raisePageRequest();
    QCOMPARE(calls, 1);

    report.loadFromStream(format::writeStream(labelTemplate(u"ppReport1PageRequest"_s)), u"a4"_s);
    report.raisePageRequest();
    QCOMPARE(calls, 2);
}

// A name the registry lacks binds no handler, yet stays in the layout and is written back
// unchanged.
void TestReportModel::unknownHandlerStaysInLayoutAndBindsNothing() {
    HandlerRegistry handlers;
    handlers.publish(u"ppReport1PageRequest"_s, [](Report&) {});
    Report report;
    report.setHandlers(&handlers);
    const QByteArray stream = format::writeStream(labelTemplate(u"OutroHandler"_s));
    report.loadFromStream(stream, u"modelo"_s);
    QVERIFY(!report.hasPageRequestHandler());
    QCOMPARE(report.onPageRequest(), u"OutroHandler"_s);
    QCOMPARE(report.toStream(), stream);
}

// pipeline() follows dataPipelineName: renaming switches the pipeline, and an unknown name gives
// nullptr. Loading a template that names Selecionados finds it again in the registry set earlier.
void TestReportModel::pipelineBoundByName() {
    plataforma::MemTable table;
    table.addField("CDESCRICAO", plataforma::FieldType::Text, 60);
    MemTablePipeline selected(u"Selecionados"_s, table);
    MemTablePipeline other(u"Outro"_s, table);
    PipelineRegistry pipelines;
    pipelines.add(selected);
    pipelines.add(other);

    Report report;
    report.setPipelines(&pipelines);
    QCOMPARE(report.pipeline(), &selected);
    report.setDataPipelineName(u"Outro"_s);
    QCOMPARE(report.pipeline(), &other);
    report.setDataPipelineName(u"Nenhum"_s);
    QCOMPARE(report.pipeline(), nullptr);
    report.loadFromStream(format::writeStream(labelTemplate({})), u"modelo"_s);
    QCOMPARE(report.pipeline(), &selected);
}

// %1 stands for the file's native path and is filled in by the test. The truncated stream's %2 is
// filled here with its length, where reading runs out. The starting layout's first child, a header
// band, serves as a root that is not a report.
void TestReportModel::invalidFilesRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString invalid = u"O arquivo \"%1\" não é um modelo de etiquetas válido"_s;
    QByteArray truncated = format::writeStream(plataforma::relatorio::startingLayout());
    truncated.chop(3);
    format::Object notAReport = plataforma::relatorio::startingLayout().children.front();
    QTest::newRow("empty") << QByteArray() << invalid + u"."_s;
    QTest::newRow("other bytes") << QByteArray("PK\x03\x04 zip") << invalid + u"."_s;
    QTest::newRow("text rendering")
        << QByteArray("object ppReport1: TppReport\r\n  Columns = 5\r\nend\r\n")
        << u"O arquivo \"%1\" é um modelo gravado como texto; só modelos gravados no formato "
           u"binário podem ser abertos."_s;
    QTest::newRow("truncated stream")
        << truncated
        << invalid +
               u" (Modelo inválido na posição %2: o conteúdo termina antes do esperado)."_s.arg(
                   truncated.size());
    QTest::newRow("band as root")
        << format::writeStream(notAReport)
        << invalid + u" (o objeto principal é \"TppHeaderBand\", não um relatório)."_s;
}

// Each file must raise a plataforma::Exception with exactly this message; a load that succeeds
// fails the case.
void TestReportModel::invalidFilesRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"modelo.rtm"_s);
    QVERIFY(escreverArquivo(path, bytes));
    Report report;
    try {
        report.loadFromFile(path);
        QFAIL("the file was accepted");
    } catch (const plataforma::Exception& error) {
        QCOMPARE(error.message(), message.arg(QDir::toNativeSeparators(path)));
    }
}

// Both a short stream and a missing file throw, and neither leaves the loaded layout changed.
void TestReportModel::failedLoadKeepsLayout() {
    Report report;
    report.loadFromStream(format::writeStream(labelTemplate({})), u"modelo"_s);
    const QByteArray before = report.toStream();
    QVERIFY_THROWS_EXCEPTION(plataforma::Exception,
                             report.loadFromStream("TPF0\x09TppReport", u"outro"_s));
    QVERIFY_THROWS_EXCEPTION(plataforma::Exception, report.loadFromFile(u"/nao/existe.rtm"_s));
    QCOMPARE(report.toStream(), before);
}

// Saved under a relative name from the temporary directory made current, the report records the
// absolute native path. Loading that file records the same name.
void TestReportModel::saveRecordsFullPath() {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Report report;
    report.saveToFile(u"salvo.rtm"_s);
    const QString full = QDir::toNativeSeparators(dir.filePath(u"salvo.rtm"_s));
    QCOMPARE(report.templateFileName(), full);
    QCOMPARE(lerArquivo(full), report.toStream());

    Report reread;
    reread.loadFromFile(full);
    QCOMPARE(reread.templateFileName(), full);
    QCOMPARE(reread.toStream(), report.toStream());
}

// The designer's save writes into a template that has a second name, so both names see it.
void TestReportModel::saveKeepsHardLink() {
    // link() gives the file a second name. After the save, that name reads the new stream and the
    // link count is still 2, so the save wrote into the existing file instead of putting a new one
    // in its place.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"modelo.rtm"_s);
    const QString otherName = dir.filePath(u"outro.rtm"_s);
    QVERIFY(escreverArquivo(path, "antigo"));
    QCOMPARE(link(QFile::encodeName(path), QFile::encodeName(otherName)), 0);
    Report report;
    report.saveToFile(path);
    QCOMPARE(lerArquivo(otherName), report.toStream());
    QCOMPARE(std::filesystem::hard_link_count(path.toStdString()), 2u);
}

// The path goes through a regular file used as a directory, so the file cannot be created. The
// message starts with the native path, and neither the report nor the blocking file changes.
void TestReportModel::failedSaveChangesNothing() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(u"arquivo"_s);
    QVERIFY(escreverArquivo(blocker, "conteúdo"));
    const QString path = blocker + u"/modelo.rtm"_s;
    Report report;
    const QByteArray before = report.toStream();
    try {
        report.saveToFile(path);
        QFAIL("the save succeeded");
    } catch (const plataforma::Exception& error) {
        QVERIFY2(error.message().startsWith(
                     u"Cannot create file \"%1\". "_s.arg(QDir::toNativeSeparators(path))),
                 qPrintable(error.message()));
    }
    QCOMPARE(report.toStream(), before);
    QCOMPARE(lerArquivo(blocker), QByteArray("conteúdo"));
}

// Builds a detail band from raw property names and checks what Control reads from them. The box
// comes from mmLeft, mmTop, mmWidth and mmHeight. fsBold reads as bold, and the unset font name
// reads as Arial. Transparent, never set, reads false, while maintainAspectRatio reads true though
// unset. The image's Picture.Data block splits into the class name and the bytes after it.
void TestReportModel::controlsReadThroughHandles() {
    using format::Value;
    // Sets the given properties in order through setProperty.
    const auto object = [](const QString& className, const QString& name,
                           const std::vector<std::pair<QString, Value>>& settings) {
        format::Object object = format::newObject(className, name);
        for (const auto& [property, value] : settings)
            format::setProperty(object, property, value);
        return object;
    };
    format::Object detail = format::newObject(u"TppDetailBand"_s, u"ppDetailBand1"_s);
    detail.children = {object(u"TppDBText"_s, u"ppDBText1"_s,
                              {{u"UserName"_s, Value::text(u"DBText1"_s)},
                               {u"DataField"_s, Value::text(u"CPRECO"_s)},
                               {u"DataPipeline"_s, Value::identifier(u"Selecionados"_s)},
                               {u"DisplayFormat"_s, Value::text(u"$#,0.00;($#,0.00)"_s)},
                               {u"Font.Color"_s, Value::identifier(u"clRed"_s)},
                               {u"Font.Size"_s, Value::integer(17)},
                               {u"Font.Style"_s, Value::set({u"fsBold"_s})},
                               {u"TextAlignment"_s, Value::identifier(u"taRightJustified"_s)},
                               {u"WordWrap"_s, Value::boolean(true)},
                               {u"DataPipelineName"_s, Value::text(u"Selecionados"_s)},
                               {u"mmHeight"_s, Value::integer(7154)},
                               {u"mmLeft"_s, Value::integer(1000)},
                               {u"mmTop"_s, Value::integer(2000)},
                               {u"mmWidth"_s, Value::integer(30000)}}),
                       object(u"TppImage"_s, u"ppImage1"_s,
                              {{u"Stretch"_s, Value::boolean(true)},
                               {u"Picture.Data"_s, Value::block("\x0ATPNGObjectPNGBYTES")}}),
                       object(u"TppLine"_s, u"ppLine1"_s,
                              {{u"Position"_s, Value::identifier(u"lpLeft"_s)},
                               {u"Weight"_s, Value::single(2.5f)}})};
    format::Object tree = format::newObject(u"TppReport"_s, u"ppReport1"_s);
    tree.children = {detail};
    Report report;
    report.setLayout(tree);
    const std::vector<Control> controls = report.band(BandKind::Detail)->controls();
    QCOMPARE(controls.size(), 3u);

    const Control& text = controls[0];
    QCOMPARE(text.kind(), ControlKind::DataText);
    QCOMPARE(text.userName(), u"DBText1"_s);
    QCOMPARE(text.box(), (MmBox{1000, 2000, 30000, 7154}));
    QCOMPARE(text.font(), (FontSettings{u"Arial"_s, 17, u"clRed"_s, true}));
    QCOMPARE(text.textAlignment(), TextAlignment::Right);
    QVERIFY(text.wordWrap());
    QVERIFY(!text.transparent());
    QCOMPARE(text.displayFormat(), u"$#,0.00;($#,0.00)"_s);
    QCOMPARE(text.dataPipelineName(), u"Selecionados"_s);

    QCOMPARE(controls[1].kind(), ControlKind::Image);
    QCOMPARE(controls[1].pictureClass(), u"TPNGObject"_s);
    QCOMPARE(controls[1].pictureBytes(), QByteArray("PNGBYTES"));
    QVERIFY(controls[1].stretch());
    QVERIFY(controls[1].maintainAspectRatio());

    QCOMPARE(controls[2].kind(), ControlKind::Line);
    QCOMPARE(controls[2].linePosition(), LinePosition::Left);
    QCOMPARE(controls[2].weight(), 2.5f);
}

QTEST_GUILESS_MAIN(TestReportModel)
#include "tst_report_model.moc"
