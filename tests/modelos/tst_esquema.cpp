// The class schemas: a property set by name lands in its fixed place, a
// default is left out, an unchanged value keeps its bytes; and the builder
// and the report's starting layout built through them.
#include "plataforma/relatorio/Control.h"
#include "plataforma/relatorio/StartingLayout.h"
#include "plataforma/relatorio/format/Reader.h"
#include "plataforma/relatorio/format/Schema.h"
#include "plataforma/relatorio/format/Writer.h"

#include <QTest>
#include <stdexcept>

using format::Object;
using format::Value;

namespace {

// Builds an object of the given class with an empty name and every other field left empty, so each
// test starts with no properties and no children.
Object objetoDa(const QString& classe) {
    return {classe, QString(), {}, {}, {}};
}

// Collects the property names in their stored order, because the schema tests check where each
// property landed and not only which properties are present.
QStringList nomes(const Object& objeto) {
    QStringList lista;
    for (const format::Property& p : objeto.properties) {
        lista.append(p.name);
    }
    return lista;
}

// Collects the children's object names in order; the starting layout test uses it to check which
// bands exist and in what sequence.
QStringList nomesDosFilhos(const Object& objeto) {
    QStringList lista;
    for (const Object& filho : objeto.children) {
        lista.append(filho.name);
    }
    return lista;
}

// Shorthand for an identifier value built from a Latin-1 literal, the form that enum-like
// properties such as Units or TextAlignment take in these rows.
Value nome(const char* identificador) {
    return Value::identifier(QLatin1StringView(identificador));
}

} // namespace

class TestEsquema : public QObject {
    Q_OBJECT

private slots:
    void propriedadeCaiNoSeuLugar();
    void padraoFicaDeFora_data();
    void padraoFicaDeFora();
    void semPadraoSempreEscrita();
    void valorIgualGuardaSeusBytes();
    void propriedadeDesconhecidaGuardaSeuLugar();
    void usoIndevido_data();
    void usoIndevido();
    void rotuloComAjustesDeTexto();
    void linha();
    void relatorioInicial();
};

// The properties are set in a scrambled order, yet the expected list follows one fixed order.
// BandType is set first but must end last, and UserName is set third but must end first. So
// setProperty has to insert each property at its schema position instead of appending it.
void TestEsquema::propriedadeCaiNoSeuLugar() {
    Object texto = objetoDa(QStringLiteral("TppDBText"));
    format::setProperty(texto, QStringLiteral("BandType"), Value::integer(4));
    format::setProperty(texto, QStringLiteral("Font.Size"), Value::integer(8));
    format::setProperty(texto, QStringLiteral("UserName"), Value::text(QStringLiteral("DBText1")));
    format::setProperty(texto, QStringLiteral("mmLeft"), Value::integer(10));
    format::setProperty(texto, QStringLiteral("DataField"), Value::text(QStringLiteral("CPRECO")));
    format::setProperty(texto, QStringLiteral("WordWrap"), Value::boolean(true));
    QCOMPARE(nomes(texto),
             (QStringList{"UserName", "DataField", "Font.Size", "WordWrap", "mmLeft", "BandType"}));
}

// Each row names a class, a property from its schema, the value that schema treats as the default,
// and one value that is not the default. The OnPageRequest and Template.FileName rows show that an
// empty identifier or an empty text can itself be the default.
void TestEsquema::padraoFicaDeFora_data() {
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("propriedade");
    QTest::addColumn<Value>("padrao");
    QTest::addColumn<Value>("outro");
    QTest::newRow("AutoStop") << "TppReport"
                              << "AutoStop" << Value::boolean(true) << Value::boolean(false);
    QTest::newRow("Columns") << "TppReport"
                             << "Columns" << Value::integer(1) << Value::integer(3);
    QTest::newRow("ColumnPositions") << "TppReport"
                                     << "ColumnPositions.Strings" << Value::list({})
                                     << Value::list({Value::text(QStringLiteral("15000"))});
    QTest::newRow("Units") << "TppReport"
                           << "Units" << nome("utInches") << nome("utMillimeters");
    QTest::newRow("Orientation") << "TppReport"
                                 << "PrinterSetup.Orientation" << nome("poPortrait")
                                 << nome("poLandscape");
    QTest::newRow("OnPageRequest")
        << "TppReport"
        << "OnPageRequest" << Value::identifier(QString()) << nome("ppReport1PageRequest");
    QTest::newRow("Template.FileName") << "TppReport"
                                       << "Template.FileName" << Value::text(QString())
                                       << Value::text(QStringLiteral("C:\\x.rtm"));
    QTest::newRow("ColumnTraversal")
        << "TppDetailBand"
        << "ColumnTraversal" << nome("ctTopToBottom") << nome("ctLeftToRight");
    QTest::newRow("TextAlignment")
        << "TppDBText"
        << "TextAlignment" << nome("taLeftJustified") << nome("taCentered");
    QTest::newRow("DisplayFormat") << "TppDBText"
                                   << "DisplayFormat" << Value::text(QString())
                                   << Value::text(QStringLiteral("$#,0.00;($#,0.00)"));
    QTest::newRow("CalcCheckDigit")
        << "TppDBBarCode"
        << "CalcCheckDigit" << Value::boolean(true) << Value::boolean(false);
    QTest::newRow("AutoSize do codigo")
        << "TppDBBarCode"
        << "AutoSize" << Value::boolean(true) << Value::boolean(false);
    QTest::newRow("WordWrap do rotulo")
        << "TppLabel"
        << "WordWrap" << Value::boolean(false) << Value::boolean(true);
    QTest::newRow("Stretch") << "TppImage"
                             << "Stretch" << Value::boolean(false) << Value::boolean(true);
    QTest::newRow("Weight") << "TppLine"
                            << "Weight" << Value::single(0.75f) << Value::single(1.5f);
}

// There are three steps. Setting the default on an object that lacks the property adds nothing.
// Setting another value stores exactly that value. Setting the default again removes the stored
// entry, so a property at its default never reaches a written stream.
void TestEsquema::padraoFicaDeFora() {
    QFETCH(QString, classe);
    QFETCH(QString, propriedade);
    QFETCH(Value, padrao);
    QFETCH(Value, outro);
    Object objeto = objetoDa(classe);
    format::setProperty(objeto, propriedade, padrao);
    QVERIFY(objeto.properties.empty());
    format::setProperty(objeto, propriedade, outro);
    // value gives something that is null when the property is absent, so it is tested before being
    // dereferenced.
    QVERIFY(objeto.value(propriedade) && *objeto.value(propriedade) == outro);
    format::setProperty(objeto, propriedade, padrao);
    QVERIFY(objeto.properties.empty());
}

// A bottom offset of 0 and an empty Font.Style set both look like defaults, yet each is still
// stored. Only properties for which the schema lists a default are left out.
void TestEsquema::semPadraoSempreEscrita() {
    Object banda = objetoDa(QStringLiteral("TppFooterBand"));
    format::setProperty(banda, QStringLiteral("mmBottomOffset"), Value::integer(0));
    Object texto = objetoDa(QStringLiteral("TppDBText"));
    format::setProperty(texto, QStringLiteral("Font.Style"), Value::set({}));
    QCOMPARE(nomes(banda), QStringList{"mmBottomOffset"});
    QCOMPARE(nomes(texto), QStringList{"Font.Style"});
}

// The stream is read, Columns is set to the value it already holds, and the written bytes must
// equal the input. Setting an equal value therefore keeps the wider stored encoding instead of
// re-encoding it.
void TestEsquema::valorIgualGuardaSeusBytes() {
    // Columns 2 stored wider than it needs, as another writer might.
    const QByteArray bytes = QByteArray::fromHex("54504630"
                                                 "095470705265706F7274"
                                                 "00") +
                             "\x07"
                             "Columns" +
                             QByteArray::fromHex("0402000000"
                                                 "000000");
    Object relatorio = format::readStream(bytes);
    format::setProperty(relatorio, QStringLiteral("Columns"), Value::integer(2));
    // The comparison uses hex strings, so a failure shows which bytes changed.
    QCOMPARE(format::writeStream(relatorio).toHex(), bytes.toHex());
    // A different value is encoded anew: 3 replaces the wide form with the 8-bit tag that the
    // writer picks for small integers.
    format::setProperty(relatorio, QStringLiteral("Columns"), Value::integer(3));
    QCOMPARE(relatorio.value(u"Columns")->tag(), format::Tag::Int8);
}

// Brush.Color is pushed in directly, bypassing setProperty, so the schema gives it no slot. Later
// inserts still put UserName before everything and BandType after Brush.Color, which means an
// unknown property keeps its place relative to its neighbours.
void TestEsquema::propriedadeDesconhecidaGuardaSeuLugar() {
    Object forma = objetoDa(QStringLiteral("TppShape"));
    format::setProperty(forma, QStringLiteral("mmTop"), Value::integer(1));
    forma.properties.push_back({QStringLiteral("Brush.Color"), nome("clRed")});
    format::setProperty(forma, QStringLiteral("UserName"), Value::text(QStringLiteral("Shape1")));
    format::setProperty(forma, QStringLiteral("BandType"), Value::integer(4));
    QCOMPARE(nomes(forma), (QStringList{"UserName", "mmTop", "Brush.Color", "BandType"}));
}

// The rows cover a class that has no schema, a property the class does not have, a text value
// where Columns takes an integer, and ColumnTraversal, which the defaults rows give to
// TppDetailBand, applied to a header band.
void TestEsquema::usoIndevido_data() {
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("propriedade");
    QTest::addColumn<Value>("valor");
    QTest::newRow("classe sem esquema") << "TppMemo"
                                        << "UserName" << Value::text(QStringLiteral("Memo1"));
    QTest::newRow("propriedade que a classe nao tem") << "TppShape"
                                                      << "Caption" << Value::text(QString());
    QTest::newRow("colunas como texto") << "TppReport"
                                        << "Columns" << Value::text(QStringLiteral("2"));
    QTest::newRow("percurso fora do detalhe") << "TppHeaderBand"
                                              << "ColumnTraversal" << nome("ctLeftToRight");
}

// Every row must throw std::invalid_argument and leave the object with no properties, so a refused
// call changes nothing.
void TestEsquema::usoIndevido() {
    QFETCH(QString, classe);
    QFETCH(QString, propriedade);
    QFETCH(Value, valor);
    Object objeto = objetoDa(classe);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             format::setProperty(objeto, propriedade, valor));
    QVERIFY(objeto.properties.empty());
}

void TestEsquema::rotuloComAjustesDeTexto() {
    using namespace plataforma::relatorio;
    // newControlObject maps the label kind to class TppLabel. It turns the name ppLabel3 into the
    // UserName Label3, and it already fills the Font properties, which appear in the expected list
    // although no setter here touches them.
    Object rotulo = newControlObject(ControlKind::Label, QStringLiteral("ppLabel3"));
    // Control edits the object handed to it: every check below reads rotulo directly and sees the
    // setters' changes.
    Control ajustes(rotulo);
    ajustes.setCaption(QStringLiteral("Oferta"));
    // The four box numbers come out as mmHeight, mmLeft, mmTop and mmWidth, placed in schema order
    // near the end, just before BandType.
    ajustes.setBox({1000, 2000, 30000, 4000});
    ajustes.setAutoSize(true);
    ajustes.setTextAlignment(TextAlignment::Center);
    ajustes.setTransparent(true);
    ajustes.setWordWrap(true);
    QCOMPARE(rotulo.className, QStringLiteral("TppLabel"));
    QCOMPARE(nomes(rotulo),
             (QStringList{"UserName", "AutoSize", "Caption", "Font.Charset", "Font.Color",
                          "Font.Name", "Font.Size", "Font.Style", "TextAlignment", "Transparent",
                          "WordWrap", "mmHeight", "mmLeft", "mmTop", "mmWidth", "BandType"}));
    QCOMPARE(rotulo.value(u"UserName")->toText(), QStringLiteral("Label3"));
}

// A line given only a box stores none of Pen.Color, Position or Weight, because those stay at
// their defaults until a setter changes them.
void TestEsquema::linha() {
    using namespace plataforma::relatorio;
    Object objeto = newControlObject(ControlKind::Line, QStringLiteral("ppLine1"));
    Control linha(objeto);
    linha.setBox({0, 500, 40000, 2000});
    QCOMPARE(nomes(objeto),
             (QStringList{"UserName", "mmHeight", "mmLeft", "mmTop", "mmWidth", "BandType"}));

    // Each setter adds its property between UserName and mmHeight in schema order, whatever order
    // the calls come in.
    linha.setLinePosition(LinePosition::Bottom);
    linha.setWeight(2.0f);
    linha.setPenColor(QStringLiteral("clRed"));
    QCOMPARE(nomes(objeto), (QStringList{"UserName", "Pen.Color", "Position", "Weight", "mmHeight",
                                         "mmLeft", "mmTop", "mmWidth", "BandType"}));
    // Weight takes the single-precision tag, matching the 0.75 default in the defaults rows, and
    // 2.0 reads back exactly.
    QCOMPARE(objeto.value(u"Weight")->tag(), format::Tag::Single);
    QCOMPARE(objeto.value(u"Weight")->toReal(), 2.0);
    // Writing the object and reading it back must give an equal object, so everything the setters
    // produced can be encoded.
    QCOMPARE(format::readStream(format::writeStream(objeto)), objeto);
}

// The starting layout is a TppReport named ppReport1. Its list of stored properties also shows
// what is left out, such as Units at the default of inches.
void TestEsquema::relatorioInicial() {
    const Object relatorio = plataforma::relatorio::startingLayout();
    QCOMPARE(relatorio.className, QStringLiteral("TppReport"));
    QCOMPARE(relatorio.name, QStringLiteral("ppReport1"));
    // No unit, language or template file: inches, the default language and no
    // file until a template is loaded.
    QCOMPARE(nomes(relatorio), (QStringList{"AutoStop",
                                            "Columns",
                                            "DataPipeline",
                                            "PrinterSetup.BinName",
                                            "PrinterSetup.DocumentName",
                                            "PrinterSetup.PaperName",
                                            "PrinterSetup.PrinterName",
                                            "PrinterSetup.mmMarginBottom",
                                            "PrinterSetup.mmMarginLeft",
                                            "PrinterSetup.mmMarginRight",
                                            "PrinterSetup.mmMarginTop",
                                            "PrinterSetup.mmPaperHeight",
                                            "PrinterSetup.mmPaperWidth",
                                            "PrinterSetup.PaperSize",
                                            "DeviceType",
                                            "OnPageRequest",
                                            "OutlineSettings.CreateNode",
                                            "OutlineSettings.CreatePageNodes",
                                            "OutlineSettings.Enabled",
                                            "Left",
                                            "Top",
                                            "Version",
                                            "mmColumnWidth",
                                            "DataPipelineName"}));
    // These are the non-default values the layout writes: 5 columns of width 39460 each, a left
    // margin of 6350, a paper height of 297000, and a page request handler named after the report.
    QCOMPARE(relatorio.value(u"Columns")->toInteger(), 5);
    QCOMPARE(relatorio.value(u"mmColumnWidth")->toInteger(), 39460);
    QCOMPARE(relatorio.value(u"PrinterSetup.mmMarginLeft")->toInteger(), 6350);
    QCOMPARE(relatorio.value(u"PrinterSetup.mmPaperHeight")->toInteger(), 297000);
    QCOMPARE(relatorio.value(u"PrinterSetup.PaperSize")->toInteger(), 9);
    QCOMPARE(relatorio.value(u"OnPageRequest")->toText(), QStringLiteral("ppReport1PageRequest"));
    QCOMPARE(relatorio.value(u"Version")->toText(), QStringLiteral("7.0"));
    // OutlineSettings.Enabled is stored even though it is false, so false is not the left-out
    // default for this property.
    QVERIFY(!relatorio.value(u"OutlineSettings.Enabled")->toBoolean());

    QCOMPARE(nomesDosFilhos(relatorio),
             (QStringList{"ppHeaderBand1", "ppColumnHeaderBand1", "ppDetailBand1",
                          "ppColumnFooterBand1", "ppFooterBand1"}));
    // Header, detail and footer bands get 13229; the column header and footer get 0. The zero
    // heights are still listed, and no band holds any controls yet.
    const QList<qint64> alturas = {13229, 0, 13229, 0, 13229};
    for (qsizetype i = 0; i < alturas.size(); ++i) {
        const Object& banda = relatorio.children[i];
        QCOMPARE(nomes(banda), (QStringList{"mmBottomOffset", "mmHeight", "mmPrintPosition"}));
        QCOMPARE(banda.value(u"mmHeight")->toInteger(), alturas[i]);
        QVERIFY(banda.children.empty());
    }
    // The whole starting layout must survive writing and reading back unchanged.
    QCOMPARE(format::readStream(format::writeStream(relatorio)), relatorio);
}

QTEST_APPLESS_MAIN(TestEsquema)
#include "tst_esquema.moc"
