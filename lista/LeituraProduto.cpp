#include "LeituraProduto.h"

#include "ConversaoCampos.h"
#include "Maiusculas.h"
#include "TabelaProdutos.h"
#include "plataforma/WholeNumber.h"

#include <algorithm>

namespace lista {

namespace {

bool legivel(QStringView campo) {
    return campo.size() <= LimiteNumero;
}

} // namespace

LeituraProduto::Posicoes::Posicoes(const plataforma::MemTable& tabela)
    : codigo(tabela.fieldIndex(CID_PROD)), descricao(tabela.fieldIndex(CDESCRICAO)),
      fabricante(tabela.fieldIndex(CLAB)), barras(tabela.fieldIndex(CBARRAS)),
      preco(tabela.fieldIndex(CPRECO)), precoDesconto(tabela.fieldIndex(CPRECO_DESC)),
      precoPromocao(tabela.fieldIndex(CPRECPRO)), desconto(tabela.fieldIndex(CDESC)),
      quantidade(tabela.fieldIndex(CQTDE)), validade(tabela.fieldIndex(CVLD_PRO)) {}

LeituraProduto::LeituraProduto(const plataforma::MemTable& tabela, QDate hoje,
                               CamposIlegiveis* ilegiveis)
    : m_posicoes(tabela), m_hoje(hoje), m_ilegiveis(ilegiveis),
      m_valores(static_cast<std::size_t>(tabela.fieldCount())) {}

const std::vector<plataforma::FieldValue>&
LeituraProduto::ler(LinhaProduto& linha, int linhaDoArquivo, int linhaDaTabela) {
    m_linha = &linha;
    m_linhaDoArquivo = linhaDoArquivo;
    m_linhaDaTabela = linhaDaTabela;
    const Posicoes& p = m_posicoes;
    lerInteiro(p.codigo, linha.LerCampo(), 0);
    lerMaiusculas(p.descricao, linha.LerCampo());
    lerMaiusculas(p.fabricante, linha.LerCampo());
    lerTexto(p.barras, linha.LerCampo());
    lerDecimal(p.preco, linha.LerCampo());
    lerDecimal(p.precoDesconto, linha.LerCampo());
    lerDecimal(p.precoPromocao, linha.LerCampo());
    lerDecimal(p.desconto, linha.LerCampo());
    lerInteiro(p.quantidade, linha.LerCampo(), 1);
    lerData(p.validade, linha.LerCampo());
    return m_valores;
}

void LeituraProduto::lerInteiro(int campo, QStringView texto, qint32 padrao) {
    const std::optional<qint32> valor =
        legivel(texto) ? plataforma::parseInt32(texto) : std::nullopt;
    if (!valor)
        anotarIlegivel(campo, texto);
    m_valores[campo] = valor.value_or(padrao);
}

void LeituraProduto::lerTexto(int campo, QStringView texto) {
    QString& valor = this->texto(campo);
    valor.resize(texto.size());
    std::copy_n(texto.utf16(), texto.size(), reinterpret_cast<char16_t*>(valor.data()));
}

void LeituraProduto::lerMaiusculas(int campo, QStringView texto) {
    maiusculas(texto, this->texto(campo));
}

void LeituraProduto::lerDecimal(int campo, QStringView texto) {
    const std::optional<plataforma::Money> valor =
        legivel(texto) ? lista::lerDecimal(texto) : std::nullopt;
    if (!valor)
        anotarIlegivel(campo, texto);
    m_valores[campo] = valor.value_or(plataforma::Money());
}

void LeituraProduto::lerData(int campo, QStringView texto) {
    if (texto.isEmpty()) {
        m_valores[campo] = std::monostate();
        return;
    }
    const std::optional<plataforma::Date> valor =
        legivel(texto) ? lista::lerData(texto, m_hoje) : std::nullopt;
    if (!valor)
        anotarIlegivel(campo, texto);
    m_valores[campo] = valor.value_or(plataforma::Date());
}

QString& LeituraProduto::texto(int campo) {
    plataforma::FieldValue& valor = m_valores[campo];
    if (!std::holds_alternative<QString>(valor))
        valor = QString();
    return std::get<QString>(valor);
}

void LeituraProduto::anotarIlegivel(int campo, QStringView texto) {
    if (m_ilegiveis && !texto.trimmed().isEmpty())
        m_ilegiveis->anotar(m_linhaDaTabela, campo, m_linhaDoArquivo,
                            m_linha->comoNoArquivo(texto));
}

} // namespace lista
