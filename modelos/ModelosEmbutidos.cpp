/*
 * Holds the built-in label templates as a table in millimetres and builds, on request, the report
 * object of one of them. Each Modelo carries its page, column and band settings, plus its
 * detail-band controls as closures. relatorio converts every length to thousandths with mm, sets
 * the values on a plataforma::relatorio::Report, and runs each closure on the detail band it adds.
 * modeloEmbutido builds the table once, thermal templates first and sheet templates after, and
 * looks a template up by id.
 */
#include "modelos/ModelosEmbutidos.h"

#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace modelos {

namespace {

using plataforma::relatorio::Band;
using plataforma::relatorio::BandKind;
using plataforma::relatorio::Control;
using plataforma::relatorio::ControlKind;
using plataforma::relatorio::FontSettings;
using plataforma::relatorio::MmBox;

// Lengths in the table are millimetres; the templates store thousandths.
int mm(double milimetros) {
    // Rounds to the nearest thousandth rather than truncating, so a product that double arithmetic
    // leaves a hair under a whole number keeps its value. For example, 29.898 gives 29898 and 0.2
    // gives 200.
    return static_cast<int>(std::lround(milimetros * 1000.0));
}

// Brace lists in the tables give the four values in this order: left, top, width, height.
struct CaixaMm {
    double esquerda;
    double topo;
    double largura;
    double altura;
};

MmBox caixa(const CaixaMm& c) {
    // The four lengths keep their order: template 7's description box {0.529, 0.529, 99.748,
    // 18.256} becomes {529, 529, 99748, 18256}.
    return {mm(c.esquerda), mm(c.topo), mm(c.largura), mm(c.altura)};
}

const QString Arial = QStringLiteral("Arial");
const QString Courier = QStringLiteral("Courier New");
// Colours are the identifiers the templates store. Most texts use Preto; bar codes and some prices
// use TextoDeJanela; only template 22's price uses Vermelho.
const QString Preto = QStringLiteral("clBlack");
const QString TextoDeJanela = QStringLiteral("clWindowText");
const QString Vermelho = QStringLiteral("clRed");
// These read as the bold argument of fonte in the tables.
constexpr bool Negrito = true;
constexpr bool Normal = false;

FontSettings fonte(const QString& nome, int tamanho, bool negrito, const QString& cor) {
    // Members not named here keep their FontSettings defaults, so every built-in font is upright
    // and not underlined or struck out.
    return {.name = nome, .size = tamanho, .color = cor, .bold = negrito};
}

// The settings column of the control tables.
enum Ajuste : unsigned {
    // Bit flags combined with "|"; each setter in the builders below tests one bit with "&".
    Nenhum = 0,
    Centrado = 1,
    TamanhoAutomatico = 2,
    QuebraDeLinha = 4,
    FormatoDePreco = 8,
    // Opaco works in reverse: a text is transparent unless this bit is set. Only the price texts
    // of templates 13 and 23 set it.
    Opaco = 16,
    // Only template 4's bcCode128 bar code sets it; every bcEAN_13 bar code leaves auto-encoding
    // off.
    CodificacaoAutomatica = 32,
};

// Every control and the report itself name this one pipeline, so all templates read the same data
// source.
const QString Pipeline = QStringLiteral("Selecionados");

// One control of a template, added to its detail band.
using Controle = std::function<void(Band&)>;

Controle texto(const char* nome, const char* campo, const CaixaMm& c, const FontSettings& f,
               unsigned ajustes, const QString& formato = QString()) {
    // The closure captures by copy. The box, font and flags travel with it, while nome and campo
    // stay pointers, which every table entry gives as string literals.
    return [=](Band& banda) {
        Control texto = banda.addControl(ControlKind::DataText, QLatin1StringView(nome));
        texto.setAutoSize((ajustes & TamanhoAutomatico) != 0);
        texto.setDataField(QLatin1StringView(campo));
        texto.setDataPipelineName(Pipeline);
        // FormatoDePreco overrides formato. Template 4's description mask "!99999;0; " is kept
        // only because that control lacks the flag; every price field gets the currency mask
        // instead.
        texto.setDisplayFormat((ajustes & FormatoDePreco) ? QStringLiteral("$#,0.00;($#,0.00)")
                                                          : formato);
        texto.setFont(f);
        // Only two alignments are ever set: centred when the bit is on, left otherwise.
        texto.setTextAlignment((ajustes & Centrado) ? plataforma::relatorio::TextAlignment::Center
                                                    : plataforma::relatorio::TextAlignment::Left);
        texto.setTransparent((ajustes & Opaco) == 0);
        texto.setWordWrap((ajustes & QuebraDeLinha) != 0);
        texto.setBox(caixa(c));
    };
}

Controle barras(const char* nome, const CaixaMm& c, const FontSettings& f, const char* tipo,
                double larguraDaBarra, int razaoDaBarraLarga, unsigned ajustes = Nenhum) {
    // A bar code control always reads CBARRAS, so the tables name no field for it; only name, box,
    // font, type, bar width, ratio and the auto-encode bit vary.
    return [=](Band& banda) {
        Control barras = banda.addControl(ControlKind::DataBarcode, QLatin1StringView(nome));
        barras.setAutoEncode((ajustes & CodificacaoAutomatica) != 0);
        barras.setBarcodeType(QLatin1StringView(tipo));
        barras.setBarColor(TextoDeJanela);
        // The check digit is never computed here, so the stored code is printed as it stands.
        barras.setCalcCheckDigit(false);
        barras.setDataField(QStringLiteral("CBARRAS"));
        barras.setDataPipelineName(Pipeline);
        barras.setAutoSize(false);
        barras.setFont(f);
        barras.setTransparent(true);
        barras.setBox(caixa(c));
        // The bar width arrives in millimetres and is converted, while the ratio is passed as
        // given: 0.33 becomes 330, and 76200 stays 76200.
        barras.setMmBarWidth(mm(larguraDaBarra));
        barras.setMmWideBarRatio(razaoDaBarraLarga);
    };
}

Controle rotulo(const char* nome, const QString& legenda, const CaixaMm& c, const FontSettings& f) {
    return [=](Band& banda) {
        Control rotulo = banda.addControl(ControlKind::Label, QLatin1StringView(nome));
        // A label carries its caption directly instead of a data field, and is always transparent.
        rotulo.setCaption(legenda);
        rotulo.setFont(f);
        rotulo.setTransparent(true);
        rotulo.setBox(caixa(c));
    };
}

Controle forma(const char* nome, const CaixaMm& c) {
    return [=](Band& banda) {
        // A shape has only a name and a box; pen and brush keep their defaults.
        banda.addControl(ControlKind::Shape, QLatin1StringView(nome)).setBox(caixa(c));
    };
}

QByteArray logo() {
    // The picture comes from the program's Qt resources, not from disk.
    QFile arquivo(QStringLiteral(":/modelos/logo-farmacia.png"));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        // A missing resource is a build fault, so it throws, and the exception leaves through
        // modeloEmbutido when template 10 is built.
        throw std::logic_error("the pharmacy picture is missing from the program's resources");
    }
    // Read again on each run of an image closure, that is, each time template 10 is built.
    return arquivo.readAll();
}

Controle imagem(const char* nome, const CaixaMm& c) {
    return [=](Band& banda) {
        Control imagem = banda.addControl(ControlKind::Image, QLatin1StringView(nome));
        // Aspect ratio off and stretch on, so the picture fills its square box exactly.
        imagem.setMaintainAspectRatio(false);
        imagem.setStretch(true);
        // The class name is passed with the bytes, matching the picture block layout of the
        // stream.
        imagem.setPicture(QStringLiteral("TPNGObject"), logo());
        imagem.setBox(caixa(c));
    };
}

// A band in millimetres. The columns and controls are not stored here but come from the Modelo.
struct BandaMm {
    BandKind tipo;
    double altura;
    double deslocamentoInferior;
};

// Only the header and the detail take a height; the other kinds are empty bands of height 0.
BandaMm cabecalho(double altura) {
    return {BandKind::Header, altura, 0};
}
BandaMm cabecalhoDeColuna() {
    return {BandKind::ColumnHeader, 0, 0};
}
BandaMm detalhe(double altura, double deslocamento) {
    return {BandKind::Detail, altura, deslocamento};
}
BandaMm rodapeDeColuna() {
    return {BandKind::ColumnFooter, 0, 0};
}
BandaMm rodape() {
    return {BandKind::Footer, 0, 0};
}

// The detail band between a column header and a column footer, both empty.
std::vector<BandaMm> tresBandas(double altura, double deslocamento) {
    // Column header, detail, column footer: the order in which relatorio adds them.
    return {cabecalhoDeColuna(), detalhe(altura, deslocamento), rodapeDeColuna()};
}

// The same between a header and an empty footer.
std::vector<BandaMm> cincoBandas(double alturaDoCabecalho, double altura, double deslocamento) {
    // Header, column header, detail, column footer, footer, in that order.
    return {cabecalho(alturaDoCabecalho), cabecalhoDeColuna(), detalhe(altura, deslocamento),
            rodapeDeColuna(), rodape()};
}

struct PapelMm {
    double largura;
    double altura;
};

struct MargensMm {
    double superior;
    double inferior;
    double esquerda;
    double direita;
};

// One template: its printer and page setup, its columns, bands and report
// settings, and the controls of its detail band, in stream order.
struct Modelo {
    // The key modeloEmbutido searches by; each table entry has its own.
    int id = 0;
    QString impressora = QStringLiteral("Default");
    QString bandeja = QStringLiteral("Default");
    QString papel = QStringLiteral("A4");
    int codigoDoPapel = 9;
    // Width by height in millimetres; the default is a portrait A4 sheet.
    PapelMm tamanho = {210, 297};
    // Turns the orientation only. The size must be given turned as well, as template 22 does with
    // 297 by 210.
    bool paisagem = false;
    // Top, bottom, left, right, as setMargins takes them.
    MargensMm margens = {0, 0, 0, 0};
    bool agrupar = true;
    // The left edge of each column in millimetres. An empty list means a single column with no
    // positions.
    std::vector<double> colunas = {};
    double larguraDaColuna = 0;
    // Off gives top-to-bottom filling, which is used only by templates 1, 4, 7, 8, 9 and 22.
    bool esquerdaParaDireita = false;
    // Off switches the report's units to inches; the lengths are still stored in thousandths of a
    // millimetre.
    bool milimetros = true;
    // On sets the page request handler name; no thermal template sets it, and sheet templates 22
    // and 23 leave it off.
    bool pedirPagina = false;
    // Every template lists exactly one detail band, so its controls are added once.
    std::vector<BandaMm> bandas = {};
    // Only the file name; relatorio joins it to the fixed template directory.
    QString arquivo = {};
    // Run in list order on the detail band, which fixes the controls' order in the stream.
    std::vector<Controle> controles = {};
};

const QString Envelope = QStringLiteral("Envelope #10");
constexpr int CodigoDeEnvelope = 160;
const QString DoPdf = QStringLiteral("doPDF v7");
const QString PdfDoSistema = QStringLiteral("Microsoft Print to PDF");
const QString Rolagem = QStringLiteral("Rolagem contínua");

// Built as a new vector each call, closures included; modeloEmbutido calls it once.
std::vector<Modelo> termicos() {
    // Thermal templates 1 to 6, each on the envelope paper name and code with its own label size.
    // Template 2, for example, is 81 by 40 mm with a 17 mm left margin and two 33 mm columns at 15
    // and 48 mm, filled left to right, and prints CPRECOPRAT with the price mask. Templates 1 and
    // 4 list no columns and print one label across.
    return {
        {.id = 1,
         .papel = Envelope,
         .codigoDoPapel = CodigoDeEnvelope,
         .tamanho = {105, 30},
         .larguraDaColuna = 105,
         .bandas = {detalhe(29.898, 0)},
         .arquivo = QStringLiteral("Zebra 1 coluna.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {8.467, 0, 87.048, 10.319},
                             fonte(Arial, 12, Normal, Preto), Centrado),
                       barras("ppDBBarCode1", {8.731, 10.319, 38.1, 17.463},
                              fonte(Courier, 8, Normal, TextoDeJanela), "bcEAN_13", 0.33, 76200),
                       texto("ppDBText2", "CPRECO", {49.848, 13.494, 32.004, 10.837},
                             fonte(Arial, 26, Negrito, Preto),
                             Centrado | TamanhoAutomatico | FormatoDePreco)}},
        {.id = 2,
         .bandeja = Rolagem,
         .papel = Envelope,
         .codigoDoPapel = CodigoDeEnvelope,
         .tamanho = {81, 40},
         .margens = {0, 0, 17, 0},
         .agrupar = false,
         .colunas = {15, 48},
         .larguraDaColuna = 33,
         .esquerdaParaDireita = true,
         .bandas = tresBandas(19.579, 0),
         .arquivo = QStringLiteral("Zebra 2 colunas.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {0, 0, 32.544, 3.598},
                             fonte(Arial, 9, Normal, Preto), Nenhum),
                       barras("ppDBBarCode1", {2.646, 3.704, 22.49, 10.054},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200),
                       texto("ppDBText2", "CPRECOPRAT", {7.938, 13.494, 12.361, 4.233},
                             fonte(Arial, 10, Negrito, Preto),
                             TamanhoAutomatico | FormatoDePreco)}},
        {.id = 3,
         .impressora = DoPdf,
         .papel = Envelope,
         .codigoDoPapel = CodigoDeEnvelope,
         .tamanho = {90, 18},
         .margens = {0, 0, 3, 0},
         .agrupar = false,
         .colunas = {3, 32, 61},
         .larguraDaColuna = 27,
         .esquerdaParaDireita = true,
         .bandas = tresBandas(15.081, 2),
         .arquivo = QStringLiteral("Zebra 3 colunas.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {0, 0, 26.194, 3.175},
                             fonte(Arial, 7, Negrito, Preto), Centrado | QuebraDeLinha),
                       barras("ppDBBarCode1", {0, 3.175, 26.458, 7.673},
                              fonte(Courier, 7, Normal, TextoDeJanela), "bcEAN_13", 0.2, 76200),
                       texto("ppDBText2", "CPRECOPRAT", {5.292, 10.319, 12.361, 4.233},
                             fonte(Arial, 10, Negrito, TextoDeJanela),
                             TamanhoAutomatico | FormatoDePreco)}},
        {.id = 4,
         .impressora = DoPdf,
         .papel = Envelope,
         .codigoDoPapel = CodigoDeEnvelope,
         .tamanho = {80, 31},
         .larguraDaColuna = 80,
         .bandas = {cabecalho(0.529), detalhe(30.163, 0), rodape()},
         .arquivo = QStringLiteral("Argox 1 coluna.rtm"),
         .controles = {texto("ppDBText2", "CPRECO", {40.746, 15.346, 24.553, 8.382},
                             fonte(Arial, 20, Negrito, TextoDeJanela),
                             TamanhoAutomatico | FormatoDePreco),
                       barras("ppDBBarCode1", {6.35, 14.552, 32.015, 10.054},
                              fonte(Arial, 8, Normal, TextoDeJanela), "bcCode128", 0.254, 55880,
                              CodificacaoAutomatica),
                       texto("ppDBText1", "CDESCRICAO", {1.852, 2.646, 73.29, 9.525},
                             fonte(Arial, 10, Normal, Preto), Centrado | QuebraDeLinha,
                             QStringLiteral("!99999;0; "))}},
        {.id = 5,
         .impressora = DoPdf,
         .bandeja = Rolagem,
         .papel = Envelope,
         .codigoDoPapel = CodigoDeEnvelope,
         .tamanho = {90, 18},
         .margens = {0, 0, 3, 0},
         .agrupar = false,
         .colunas = {5, 52},
         .larguraDaColuna = 43.5,
         .esquerdaParaDireita = true,
         .bandas = tresBandas(15.081, 2),
         .arquivo = QStringLiteral("Argox 2 colunas.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {0, 0.529, 41.54, 3.598},
                             fonte(Arial, 9, Normal, Preto), Nenhum),
                       barras("ppDBBarCode1", {0, 4.763, 24.606, 10.054},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200),
                       texto("ppDBText2", "CPRECOPRAT", {25.665, 7.144, 12.361, 4.233},
                             fonte(Arial, 10, Negrito, Preto),
                             TamanhoAutomatico | FormatoDePreco)}},
        {.id = 6,
         .impressora = DoPdf,
         .bandeja = QStringLiteral("Selecionar automaticame"),
         .papel = Envelope,
         .codigoDoPapel = CodigoDeEnvelope,
         .tamanho = {111, 23},
         .margens = {0, 0, 2.5, 2.5},
         .agrupar = false,
         .colunas = {2.5, 38.5, 74.5},
         .larguraDaColuna = 33,
         .esquerdaParaDireita = true,
         .bandas = cincoBandas(0, 20.638, 2),
         .arquivo = QStringLiteral("Argox 3 colunas.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {0.529, 4.498, 28.31, 2.91},
                             fonte(Arial, 7, Normal, Preto), Nenhum),
                       barras("ppDBBarCode1", {2.646, 7.673, 24.606, 10.054},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200),
                       texto("ppDBText2", "CPRECOPRAT", {6.615, 16.828, 11.261, 3.895},
                             fonte(Arial, 9, Negrito, Preto), TamanhoAutomatico | FormatoDePreco)}},
    };
}

// Sheet templates, A4 unless a size is given.
std::vector<Modelo> folhasA4() {
    // Left edges of four columns 52 mm apart from 2 mm in: 2 + 3 × 52 = 158.
    const std::vector<double> quatroColunas = {2, 54, 106, 158};
    // Five columns 41.6 mm apart from 2 mm in, each 41.6 mm wide, so 168.4 + 41.6 = 210 reaches
    // the sheet's right edge.
    const std::vector<double> cincoColunas = {2, 43.6, 85.2, 126.8, 168.4};
    // Top and left margins of 2 mm, none at bottom or right.
    const MargensMm margemDe2 = {2, 0, 2, 0};

    // Ids 7 to 23 in order. Most keep the portrait A4 defaults. Template 22 turns the sheet by
    // giving 297 by 210 with paisagem. Templates 13 and 23 use inch units and a 210.079 by 297.127
    // page. Template 10 alone adds fixed labels and a picture: "De:" before CPRECO and "Por:"
    // before CPRECPRO, with the logo on the left.
    return {
        {.id = 7,
         .margens = {2, 2, 2, 2},
         .agrupar = false,
         .colunas = {2, 105},
         .larguraDaColuna = 103,
         .pedirPagina = true,
         .bandas = tresBandas(38.365, 1),
         .arquivo = QStringLiteral("A4 2 Colunas 11cm x 3cm.rtm"),
         .controles = {forma("ppShape1", {0, 0, 100.806, 35.19}),
                       texto("ppDBText1", "CDESCRICAO", {0.529, 0.529, 99.748, 18.256},
                             fonte(Arial, 18, Normal, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECOPRAT", {31.221, 20.373, 37.338, 10.795},
                             fonte(Arial, 26, Negrito, Preto),
                             TamanhoAutomatico | FormatoDePreco)}},
        {.id = 8,
         .margens = {2, 2, 2, 2},
         .agrupar = false,
         .colunas = {2, 105},
         .larguraDaColuna = 103,
         .pedirPagina = true,
         .bandas = tresBandas(38.365, 1),
         .arquivo = QStringLiteral("A4 2 Colunas promoção.rtm"),
         .controles = {forma("ppShape1", {0, 0, 100.806, 35.19}),
                       texto("ppDBText1", "CDESCRICAO", {0.529, 0.529, 99.748, 18.256},
                             fonte(Arial, 18, Normal, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECPRO", {31.734, 20.373, 37.338, 10.795},
                             fonte(Arial, 26, Negrito, Preto),
                             Centrado | TamanhoAutomatico | FormatoDePreco)}},
        {.id = 9,
         .papel = QStringLiteral("A4 (210 x 297 mm)"),
         .margens = {1, 0, 0, 0},
         .agrupar = false,
         .colunas = {2, 70.666, 139.332},
         .larguraDaColuna = 68.666,
         .pedirPagina = true,
         .bandas = tresBandas(32.808, 0),
         .arquivo = QStringLiteral("3 Colunas x 8 Linhas (Padrão Gondola).rtm"),
         .controles = {forma("ppShape1", {0, 0, 68.792, 32.544}),
                       texto("ppDBText1", "CDESCRICAO", {0.794, 2.117, 67.204, 10.054},
                             fonte(Arial, 12, Normal, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECOPRAT", {36.248, 17.463, 24.384, 7.154},
                             fonte(Arial, 17, Negrito, Preto), TamanhoAutomatico | FormatoDePreco),
                       barras("ppDBBarCode1", {0, 12.965, 41.275, 17.992},
                              fonte(Courier, 8, Normal, TextoDeJanela), "bcEAN_13", 0.33, 55880)}},
        {.id = 10,
         .margens = {8, 0, 5, 0},
         .colunas = {5, 72, 139},
         .larguraDaColuna = 67,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = tresBandas(28.84, 0),
         .arquivo = QStringLiteral("3 colunas 10 linhas com Logo e preço DE-POR - Pomoção.rtm"),
         .controles = {forma("ppShape1", {0.529, 0.265, 65.617, 25.665}),
                       texto("ppDBText1", "CDESCRICAO", {19.579, 1.852, 43.127, 14.605},
                             fonte(Arial, 12, Normal, Preto), TamanhoAutomatico | QuebraDeLinha),
                       texto("ppDBText2", "CPRECO", {7.408, 19.579, 24.077, 5.249},
                             fonte(Arial, 13, Normal, Preto), FormatoDePreco),
                       rotulo("ppLabel1", QStringLiteral("De:"), {1.588, 20.108, 5.556, 3.969},
                              fonte(Arial, 10, Normal, Preto)),
                       rotulo("ppLabel2", QStringLiteral("Por:"), {31.221, 20.638, 7.027, 4.191},
                              fonte(Arial, 10, Negrito, Preto)),
                       texto("ppDBText3", "CPRECPRO", {38.894, 18.785, 23.813, 6.265},
                             fonte(Arial, 15, Negrito, Preto), FormatoDePreco),
                       imagem("ppImage1", {3.175, 2.381, 13.229, 13.229})}},
        {.id = 11,
         .margens = margemDe2,
         .colunas = quatroColunas,
         .larguraDaColuna = 52,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = tresBandas(15.081, 1.1),
         .arquivo = QStringLiteral("4 Colunas x 18 linhas (com barras).rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {2.646, 0.529, 46.831, 6.879},
                             fonte(Arial, 8, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText3", "CPRECO", {8.996, 6.085, 34.131, 4.191},
                             fonte(Arial, 10, Negrito, Preto), Centrado | FormatoDePreco),
                       barras("ppDBBarCode1", {13.758, 9.79, 28.31, 7.408},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200)}},
        {.id = 12,
         .margens = margemDe2,
         .colunas = quatroColunas,
         .larguraDaColuna = 52,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = tresBandas(15.081, 1),
         .arquivo = QStringLiteral("4 Colunas.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {2.381, 1.323, 47.096, 7.673},
                             fonte(Arial, 8, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText3", "CPRECO", {8.731, 9.525, 34.66, 4.995},
                             fonte(Arial, 12, Negrito, Preto), Centrado | FormatoDePreco)}},
        {.id = 13,
         .impressora = PdfDoSistema,
         .tamanho = {210.079, 297.127},
         .colunas = {0, 52.52, 105.039, 157.559},
         .larguraDaColuna = 52.519,
         .esquerdaParaDireita = true,
         .milimetros = false,
         .pedirPagina = true,
         .bandas = tresBandas(26.988, 2.54),
         .arquivo = QStringLiteral("4 Colunas X 10 Linhas.rtm"),
         .controles = {forma("ppShape1", {1.323, 1.058, 50.536, 24.077}),
                       texto("ppDBText1", "CDESCRICAO", {2.91, 2.91, 47.361, 9.26},
                             fonte(Arial, 10, Negrito, Preto),
                             Centrado | TamanhoAutomatico | QuebraDeLinha),
                       texto("ppDBText2", "CPRECOPRAT", {1.852, 13.758, 49.477, 8.255},
                             fonte(Arial, 20, Negrito, TextoDeJanela),
                             Centrado | FormatoDePreco | Opaco)}},
        {.id = 14,
         .margens = margemDe2,
         .colunas = cincoColunas,
         .larguraDaColuna = 41.6,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = tresBandas(15.081, 1.1),
         .arquivo = QStringLiteral("5 Colunas X 18 Linhas (com barras ).rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {1.588, 1.323, 38.1, 6.35},
                             fonte(Arial, 7, Normal, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText3", "CPRECOPRAT", {10.583, 6.085, 20.108, 3.81},
                             fonte(Arial, 9, Negrito, Preto), Centrado | FormatoDePreco),
                       barras("ppDBBarCode1", {8.996, 9.79, 28.31, 7.408},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200)}},
        {.id = 15,
         .margens = margemDe2,
         .colunas = cincoColunas,
         .larguraDaColuna = 41.6,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = tresBandas(15.081, 1.1),
         .arquivo = QStringLiteral("5 Colunas x 18 Linhas.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {1.588, 1.323, 38.1, 8.467},
                             fonte(Arial, 9, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText3", "CPRECOPRAT", {8.202, 9.525, 24.871, 4.995},
                             fonte(Arial, 12, Negrito, Preto), Centrado | FormatoDePreco)}},
        {.id = 16,
         .margens = margemDe2,
         .colunas = cincoColunas,
         .larguraDaColuna = 41.6,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = tresBandas(20.638, 1.9),
         .arquivo = QStringLiteral("5 Colunas x 13 Linhas (Nova).rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {2.117, 1.058, 37.306, 7.938},
                             fonte(Arial, 9, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText3", "CPRECO", {8.731, 8.467, 23.813, 4.995},
                             fonte(Arial, 12, Negrito, Preto), Centrado | FormatoDePreco),
                       barras("ppDBBarCode1", {8.731, 13.494, 28.31, 7.408},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200)}},
        {.id = 17,
         .margens = {7, 6, 6, 6},
         .colunas = {6, 45.6, 85.2, 126, 166},
         .larguraDaColuna = 39.6,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = cincoBandas(0.794, 21.431, 0),
         .arquivo = QStringLiteral("5 Colunas x 13 barras - ajustado.rtm"),
         .controles = {texto("ppDBText3", "CDESCRICAO", {1.323, 1.852, 37.571, 10.583},
                             fonte(Arial, 8, Normal, Preto), Centrado | QuebraDeLinha),
                       barras("ppDBBarCode1", {0.265, 14.023, 28.31, 7.408},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200),
                       texto("ppDBText1", "CPRECOPRAT", {23.548, 15.875, 16.14, 3.175},
                             fonte(Courier, 8, Negrito, TextoDeJanela), Centrado)}},
        {.id = 18,
         .colunas = {6, 39, 72, 105, 138, 171},
         .larguraDaColuna = 33,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = cincoBandas(0.794, 21.431, 1),
         .arquivo = QStringLiteral("6 Colunas.rtm"),
         .controles = {texto("ppDBText3", "CDESCRICAO", {3.704, 1.588, 26.194, 8.996},
                             fonte(Arial, 8, Negrito, Preto), Centrado | QuebraDeLinha),
                       barras("ppDBBarCode1", {4.498, 10.848, 28.31, 7.408},
                              fonte(Courier, 8, Negrito, TextoDeJanela), "bcEAN_13", 0.2, 76200)}},
        {.id = 19,
         .margens = {13, 12, 7, 7},
         .colunas = {7, 39.666, 72.332, 104.998, 137.664, 170.33},
         .larguraDaColuna = 32.666,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = cincoBandas(0, 16.669, 0),
         .arquivo = QStringLiteral("6 Colunas x 16 Linhas (lote e barras).rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {1.323, 0, 29.369, 8.467},
                             fonte(Arial, 8, Normal, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECO", {10.007, 12.965, 11.472, 3.26},
                             fonte(Arial, 8, Normal, Preto),
                             Centrado | TamanhoAutomatico | FormatoDePreco),
                       texto("ppDBText3", "CBARRAS", {1.323, 10.583, 29.369, 2.879},
                             fonte(Arial, 7, Normal, Preto), Centrado),
                       texto("ppDBText4", "CLOTE", {1.323, 7.938, 29.369, 2.879},
                             fonte(Arial, 7, Normal, Preto), Centrado)}},
        {.id = 20,
         .margens = {1, 0, 0, 0},
         .colunas = {7, 35, 63, 91, 119, 147, 175},
         .larguraDaColuna = 28,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = cincoBandas(0, 16.14, 0),
         .arquivo = QStringLiteral("7 Colunas x 18 LinhasOk.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {1.588, 1.058, 25.135, 6.085},
                             fonte(Arial, 6, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECO", {9.79, 6.085, 8.636, 2.582},
                             fonte(Arial, 6, Negrito, Preto), TamanhoAutomatico | FormatoDePreco),
                       barras("ppDBBarCode1", {4.498, 8.731, 19.315, 6.879},
                              fonte(Courier, 8, Normal, TextoDeJanela), "bcEAN_13", 0.15, 76200)}},
        {.id = 21,
         .impressora = PdfDoSistema,
         .margens = {15, 5, 10, 0},
         .colunas = {10, 38, 66, 94, 122, 150, 178},
         .larguraDaColuna = 28,
         .esquerdaParaDireita = true,
         .pedirPagina = true,
         .bandas = cincoBandas(0, 15.081, 0),
         .arquivo = QStringLiteral("7 Colunas x 18 Linhas sem preço).rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {1.058, 2.117, 24.765, 6.085},
                             fonte(Arial, 7, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CBARRAS", {1.058, 8.467, 24.765, 3.175},
                             fonte(Arial, 7, Normal, Preto), Centrado | QuebraDeLinha)}},
        {.id = 22,
         .tamanho = {297, 210},
         .paisagem = true,
         .margens = {2, 0, 3, 2},
         .agrupar = false,
         .colunas = {3, 149},
         .larguraDaColuna = 146,
         .bandas = tresBandas(100.013, 3),
         .arquivo = QStringLiteral("4etiquetas Meu.rtm"),
         .controles = {forma("ppShape1", {0.265, 0.794, 141.023, 97.102}),
                       texto("ppDBText1", "CDESCRICAO", {2.91, 10.319, 135.467, 57.679},
                             fonte(Arial, 36, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECO", {20.902, 58.473, 101.071, 29.21},
                             fonte(Arial, 72, Normal, Vermelho), FormatoDePreco)}},
        {.id = 23,
         .impressora = QStringLiteral("Screen"),
         .papel = QStringLiteral("A4 210 x 297 mm"),
         .tamanho = {210.079, 297.127},
         .margens = {8.636, 0, 6.35, 0},
         .colunas = {6.35, 57.282, 108.214, 159.147},
         .larguraDaColuna = 50.932,
         .esquerdaParaDireita = true,
         .milimetros = false,
         .bandas = tresBandas(20.638, 13.97),
         .arquivo = QStringLiteral("4colunasx8 linhas - gondolapreconormal.rtm"),
         .controles = {texto("ppDBText1", "CDESCRICAO", {3.704, 0.529, 45.508, 10.848},
                             fonte(Arial, 10, Negrito, Preto), Centrado | QuebraDeLinha),
                       texto("ppDBText2", "CPRECO", {9.79, 11.377, 32.544, 8.731},
                             fonte(Arial, 23, Negrito, TextoDeJanela),
                             Centrado | FormatoDePreco | Opaco)}},
    };
}

// The settings every template shares, and the table's units turned into the
// stream's, set on a report of the engine's own.
format::Object relatorio(const Modelo& m) {
    using namespace plataforma::relatorio;
    // Every built-in report is named ppReport1; the page request handler name set below starts
    // with it.
    Report r(format::newObject(QStringLiteral("TppReport"), QStringLiteral("ppReport1")));
    // AutoStop is off for every built-in template.
    r.setAutoStop(false);
    std::vector<int> posicoes;
    // Column edges become thousandths: template 6's {2.5, 38.5, 74.5} gives {2500, 38500, 74500}.
    for (double coluna : m.colunas) {
        posicoes.push_back(mm(coluna));
    }
    // An empty list still counts as one column. Templates 1 and 4 get Columns 1 with an empty
    // position list.
    r.setColumns(posicoes.empty() ? 1 : static_cast<int>(posicoes.size()));
    r.setColumnPositions(posicoes);
    // The same pipeline name that every control's closure sets.
    r.setDataPipelineName(Pipeline);
    PrinterSetup pagina = r.printerSetup();
    pagina.setPrinterName(m.impressora);
    pagina.setBinName(m.bandeja);
    // Every template gets the same document name.
    pagina.setDocumentName(QStringLiteral("Report"));
    pagina.setPaperName(m.papel);
    pagina.setPaperSize(m.codigoDoPapel);
    pagina.setMmPaperWidth(mm(m.tamanho.largura));
    pagina.setMmPaperHeight(mm(m.tamanho.altura));
    // Only the flag chooses the orientation; the size set just above is taken as the table gives
    // it.
    pagina.setOrientation(m.paisagem ? Orientation::Landscape : Orientation::Portrait);
    // The margins go over in the table's order: template 17's {7, 6, 6, 6} gives top 7000, bottom
    // 6000, left 6000, right 6000.
    pagina.setMargins({mm(m.margens.superior), mm(m.margens.inferior), mm(m.margens.esquerda),
                       mm(m.margens.direita)});
    // Off for the thermal templates 2, 3, 5 and 6 and for sheets 7, 8, 9 and 22.
    pagina.setCollation(m.agrupar);
    // The template file name holds the whole fixed directory path, not just the file's name.
    r.setTemplateFileName(QStringLiteral("C:\\Etiquetas\\") + m.arquivo);
    // Only the unit the report shows changes; every length set here is in thousandths of a
    // millimetre either way.
    r.setUnits(m.milimetros ? Units::Millimeters : Units::Inches);
    r.setLanguage(Language::PortugueseBrazil);
    if (m.pedirPagina) {
        // Set only for templates whose pedirPagina is on; the others get no handler name.
        r.setOnPageRequest(QStringLiteral("ppReport1PageRequest"));
    }
    // Template 5's 43.5 mm column becomes 43500.
    r.setMmColumnWidth(mm(m.larguraDaColuna));
    // Bands are added in the order of the table's list, which tresBandas and cincoBandas give in
    // stream order.
    for (const BandaMm& b : m.bandas) {
        Band banda = r.addBand(b.tipo);
        banda.setMmHeight(mm(b.altura));
        banda.setMmBottomOffset(mm(b.deslocamentoInferior));
        // Traversal and controls go on the detail band only; the header, footer and column bands
        // stay empty.
        if (b.tipo == BandKind::Detail) {
            banda.setColumnTraversal(m.esquerdaParaDireita ? ColumnTraversal::LeftToRight
                                                           : ColumnTraversal::TopToBottom);
            for (const Controle& controle : m.controles) {
                // Each closure adds its control to this band and sets its properties.
                controle(banda);
            }
        }
    }
    // The report's object tree, bands and controls included.
    return r.layout();
}

} // namespace

// Returns nothing for an id outside 1 to 23.
std::optional<format::Object> modeloEmbutido(int id) {
    // Built once, on the first call: thermal templates first, then sheets. The language makes this
    // one-time initialisation safe across threads.
    static const std::vector<Modelo> tabela = [] {
        std::vector<Modelo> todos = termicos();
        std::vector<Modelo> a4 = folhasA4();
        todos.insert(todos.end(), a4.begin(), a4.end());
        return todos;
    }();
    // Linear search over 23 entries, each id appearing once, so the first match is the only one.
    const auto achado =
        std::find_if(tabela.cbegin(), tabela.cend(), [id](const Modelo& m) { return m.id == id; });
    if (achado == tabela.cend()) {
        return std::nullopt;
    }
    // Builds a fresh object on every call, so callers may change it freely, and template 10 reads
    // its picture again each time.
    return relatorio(*achado);
}

} // namespace modelos
