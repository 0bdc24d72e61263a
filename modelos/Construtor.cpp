/*
 * Turns the typed template settings of the header into format::Object trees: a report with its
 * bands as children, and each band with its controls as children. A Montagem starts an object of a
 * given class and name and sends each property to format::setProperty in the order of its call
 * chain; objeto then hands the object over. montar on a Controle picks the montarControle overload
 * for the variant's type through std::visit. The band and report overloads append their children
 * in vector order.
 */
#include "modelos/Construtor.h"

#include "plataforma/relatorio/format/Schema.h"

namespace modelos {

namespace {

// Sets properties through the class schema, one after another.
class Montagem {
public:
    // Only class and name are set; the other members, the children among them, start empty.
    Montagem(const QString& classe, const QString& nome) { m_objeto = {classe, nome, {}, {}, {}}; }

    Montagem& inteiro(const char* propriedade, qint64 numero) {
        return com(propriedade, format::Value::integer(numero));
    }
    Montagem& texto(const char* propriedade, const QString& texto) {
        return com(propriedade, format::Value::text(texto));
    }
    // There are three kinds of value. texto stores free text; nome stores an identifier such as
    // "taCentered" or a pipeline reference; inteiro and booleano store plain numbers and flags.
    Montagem& nome(const char* propriedade, const QString& nome) {
        return com(propriedade, format::Value::identifier(nome));
    }
    Montagem& booleano(const char* propriedade, bool verdade) {
        return com(propriedade, format::Value::boolean(verdade));
    }
    // Every setter ends here. The property name is read as Latin-1, so it must hold only Latin-1
    // characters, as every literal below does.
    Montagem& com(const char* propriedade, const format::Value& valor) {
        format::setProperty(m_objeto, QLatin1StringView(propriedade), valor);
        return *this;
    }

    // Drops a leading "pp" only: "ppDBText1" gives "DBText1", while "Logo" stays whole.
    Montagem& usuario(const QString& nomeDoObjeto) {
        return texto("UserName", nomeDoObjeto.startsWith(QLatin1StringView("pp"))
                                     ? nomeDoObjeto.mid(2)
                                     : nomeDoObjeto);
    }
    // The pipeline goes in twice: as an identifier reference here, and as plain text through
    // nomeDoPipeline, which the chains call near their end.
    Montagem& pipeline(const QString& pipeline) { return nome("DataPipeline", pipeline); }
    Montagem& nomeDoPipeline(const QString& pipeline) {
        return texto("DataPipelineName", pipeline);
    }
    Montagem& fonte(const Fonte& fonte);
    Montagem& caixa(const Caixa& caixa, int tipoDeBanda) {
        // Every control ends with the four lengths of its box and its band kind code, all as
        // integers.
        return inteiro("mmHeight", caixa.altura)
            .inteiro("mmLeft", caixa.esquerda)
            .inteiro("mmTop", caixa.topo)
            .inteiro("mmWidth", caixa.largura)
            .inteiro("BandType", tipoDeBanda);
    }

    // Moves the object out, so objeto is the last call of a chain and each Montagem gives one
    // object.
    format::Object objeto() { return std::move(m_objeto); }

private:
    format::Object m_objeto;
};

Montagem& Montagem::fonte(const Fonte& fonte) {
    // Each flag that is on adds its style name, in this fixed order. For example, negrito and
    // sublinhado give {fsBold, fsUnderline}, and a plain font gives an empty set.
    const std::pair<bool, const char*> membros[] = {{fonte.negrito, "fsBold"},
                                                    {fonte.italico, "fsItalic"},
                                                    {fonte.sublinhado, "fsUnderline"},
                                                    {fonte.riscado, "fsStrikeOut"}};
    QStringList estilo;
    for (const auto& [ligado, membro] : membros) {
        if (ligado) {
            estilo.append(QLatin1StringView(membro));
        }
    }
    // Charset and colour go in as identifiers, the font name as text.
    return nome("Font.Charset", fonte.conjuntoDeCaracteres)
        .nome("Font.Color", fonte.cor)
        .texto("Font.Name", fonte.nome)
        .inteiro("Font.Size", fonte.tamanho)
        .com("Font.Style", format::Value::set(estilo));
}

format::Object montarControle(const TextoDeDados& t) {
    return Montagem(QStringLiteral("TppDBText"), t.nome)
        .usuario(t.nome)
        .booleano("AutoSize", t.tamanhoAutomatico)
        .texto("DataField", t.campo)
        .pipeline(t.pipeline)
        .texto("DisplayFormat", t.formato)
        .fonte(t.fonte)
        .nome("TextAlignment", t.alinhamento)
        .booleano("Transparent", t.transparente)
        .booleano("WordWrap", t.quebraDeLinha)
        .nomeDoPipeline(t.pipeline)
        .caixa(t.caixa, t.tipoDeBanda)
        .objeto();
}

format::Object montarControle(const CodigoDeBarras& c) {
    // Unlike the data text, the bar code takes no alignment or word wrap, and its bar width and
    // ratio come after the box.
    return Montagem(QStringLiteral("TppDBBarCode"), c.nome)
        .usuario(c.nome)
        .booleano("AutoEncode", c.codificacaoAutomatica)
        .nome("BarCodeType", c.tipo)
        .nome("BarColor", c.corDasBarras)
        .booleano("CalcCheckDigit", c.calcularDigito)
        .texto("DataField", c.campo)
        .pipeline(c.pipeline)
        .booleano("AutoSize", c.tamanhoAutomatico)
        .fonte(c.fonte)
        .booleano("Transparent", c.transparente)
        .nomeDoPipeline(c.pipeline)
        .caixa(c.caixa, c.tipoDeBanda)
        .inteiro("mmBarWidth", c.larguraDaBarra)
        .inteiro("mmWideBarRatio", c.razaoDaBarraLarga)
        .objeto();
}

format::Object montarControle(const Rotulo& r) {
    // A label shows fixed text, so it names no data field or pipeline.
    return Montagem(QStringLiteral("TppLabel"), r.nome)
        .usuario(r.nome)
        .booleano("AutoSize", r.tamanhoAutomatico)
        .texto("Caption", r.legenda)
        .fonte(r.fonte)
        .nome("TextAlignment", r.alinhamento)
        .booleano("Transparent", r.transparente)
        .booleano("WordWrap", r.quebraDeLinha)
        .caixa(r.caixa, r.tipoDeBanda)
        .objeto();
}

format::Object montarControle(const Forma& f) {
    return Montagem(QStringLiteral("TppShape"), f.nome)
        .usuario(f.nome)
        .caixa(f.caixa, f.tipoDeBanda)
        .objeto();
}

// The picture block names the picture's class before the file itself.
QByteArray dadosDePng(const QByteArray& png) {
    const QByteArray classe = QByteArrayLiteral("TPNGObject");
    // One byte holding the name's length, then the name, then the PNG. With "TPNGObject", ten
    // characters long, the block starts with a byte of value 10.
    return static_cast<char>(classe.size()) + classe + png;
}

format::Object montarControle(const Imagem& i) {
    return Montagem(QStringLiteral("TppImage"), i.nome)
        .usuario(i.nome)
        .booleano("MaintainAspectRatio", i.manterProporcao)
        .booleano("Stretch", i.esticar)
        .com("Picture.Data", format::Value::block(dadosDePng(i.png)))
        .caixa(i.caixa, i.tipoDeBanda)
        .objeto();
}

format::Object montarControle(const Linha& l) {
    return Montagem(QStringLiteral("TppLine"), l.nome)
        .usuario(l.nome)
        .nome("Pen.Color", l.corDaCaneta)
        .nome("Position", l.posicao)
        .com("Weight", format::Value::single(l.espessura))
        .caixa(l.caixa, l.tipoDeBanda)
        .objeto();
}

struct NomesDeBanda {
    const char* classe;
    const char* objeto;
};

// Each kind maps to a fixed class and an object name ending in 1.
NomesDeBanda nomesDe(TipoDeBanda tipo) {
    switch (tipo) {
    case TipoDeBanda::Cabecalho:
        return {"TppHeaderBand", "ppHeaderBand1"};
    case TipoDeBanda::CabecalhoDeColuna:
        return {"TppColumnHeaderBand", "ppColumnHeaderBand1"};
    case TipoDeBanda::Detalhe:
        return {"TppDetailBand", "ppDetailBand1"};
    case TipoDeBanda::RodapeDeColuna:
        return {"TppColumnFooterBand", "ppColumnFooterBand1"};
    case TipoDeBanda::Rodape:
        return {"TppFooterBand", "ppFooterBand1"};
    }
    // Reached only by a value outside the five enumerators.
    Q_UNREACHABLE();
}

} // namespace

format::Object montar(const Controle& controle) {
    // The generic lambda resolves at compile time to the montarControle for each alternative, so a
    // new alternative of Controle needs its own overload.
    return std::visit([](const auto& c) { return montarControle(c); }, controle);
}

format::Object montar(const Banda& banda) {
    const NomesDeBanda nomes = nomesDe(banda.tipo);
    Montagem montagem(QLatin1StringView(nomes.classe), QLatin1StringView(nomes.objeto));
    // Only a detail band gets ColumnTraversal; the other kinds leave percursoDasColunas unread.
    if (banda.tipo == TipoDeBanda::Detalhe) {
        montagem.nome("ColumnTraversal", banda.percursoDasColunas);
    }
    format::Object objeto = montagem.inteiro("mmBottomOffset", banda.deslocamentoInferior)
                                .inteiro("mmHeight", banda.altura)
                                .inteiro("mmPrintPosition", banda.posicaoDeImpressao)
                                .objeto();
    for (const Controle& controle : banda.controles) {
        // Controls become children in vector order, which is their order in the stream.
        objeto.children.push_back(montar(controle));
    }
    return objeto;
}

format::Object montar(const Relatorio& r) {
    std::vector<format::Value> posicoes;
    for (int posicao : r.posicoesDasColunas) {
        // Positions are stored as a list of strings: {2000, 54000} becomes "2000", "54000".
        posicoes.push_back(format::Value::text(QString::number(posicao)));
    }
    const Pagina& p = r.pagina;
    format::Object objeto =
        Montagem(QStringLiteral("TppReport"), r.nome)
            .booleano("AutoStop", r.pararSozinho)
            .inteiro("Columns", r.colunas)
            .com("ColumnPositions.Strings", format::Value::list(std::move(posicoes)))
            .pipeline(r.pipeline)
            .texto("PrinterSetup.BinName", p.bandeja)
            .booleano("PrinterSetup.Collation", p.agrupar)
            .texto("PrinterSetup.DocumentName", p.documento)
            .nome("PrinterSetup.Orientation", p.orientacao)
            .texto("PrinterSetup.PaperName", p.papel)
            .texto("PrinterSetup.PrinterName", p.impressora)
            .inteiro("PrinterSetup.mmMarginBottom", p.margemInferior)
            .inteiro("PrinterSetup.mmMarginLeft", p.margemEsquerda)
            .inteiro("PrinterSetup.mmMarginRight", p.margemDireita)
            .inteiro("PrinterSetup.mmMarginTop", p.margemSuperior)
            .inteiro("PrinterSetup.mmPaperHeight", p.altura)
            .inteiro("PrinterSetup.mmPaperWidth", p.largura)
            .inteiro("PrinterSetup.PaperSize", p.codigoDoPapel)
            .texto("Template.FileName", r.arquivoDoModelo)
            .nome("Units", r.unidade)
            .texto("DeviceType", r.dispositivo)
            .nome("Language", r.idioma)
            .nome("OnPageRequest", r.aoPedirPagina)
            .booleano("OutlineSettings.CreateNode", r.estruturaCriaNo)
            .booleano("OutlineSettings.CreatePageNodes", r.estruturaCriaNosDePagina)
            .booleano("OutlineSettings.Enabled", r.estruturaAtiva)
            .inteiro("Left", r.esquerda)
            .inteiro("Top", r.topo)
            .texto("Version", r.versao)
            .inteiro("mmColumnWidth", r.larguraDaColuna)
            .nomeDoPipeline(r.pipeline)
            .objeto();
    // Bands are appended exactly as given; nothing here sorts them.
    for (const Banda& banda : r.bandas) {
        objeto.children.push_back(montar(banda));
    }
    return objeto;
}

} // namespace modelos
