#pragma once

#include "CamposIlegiveis.h"
#include "LinhaProduto.h"
#include "plataforma/FieldValue.h"
#include "plataforma/MemTable.h"

#include <QDate>
#include <vector>

namespace lista {

// No number or date of a list, with the blanks around it, runs this long: a longer field does
// not read.
inline constexpr qsizetype LimiteNumero = 64;

// Reads the fields of one product line, in the file's field order, into the values of one row of
// the product table: the description and the manufacturer upper-cased, the numbers and the date
// read by the import's rules. A value that does not read takes its field's default (0, quantity
// 1, the date zero) and, when not blank, is noted with its file line and text; an empty date is
// no value rather than an unreadable one.
class LeituraProduto {
public:
    // The fields and their positions are those of tabela. hoje places dates without a year or
    // with a two-digit year. The notes go to ilegiveis when one is given.
    LeituraProduto(const plataforma::MemTable& tabela, QDate hoje, CamposIlegiveis* ilegiveis);

    // One value per field of the table, valid until the next call; linhaDaTabela is the row
    // they go to, for the notes.
    const std::vector<plataforma::FieldValue>& ler(LinhaProduto& linha, int linhaDoArquivo,
                                                   int linhaDaTabela);

private:
    // Positions of the product fields, found once per load rather than by name for every value
    // of every row.
    struct Posicoes {
        explicit Posicoes(const plataforma::MemTable& tabela);
        int codigo, descricao, fabricante, barras, preco, precoDesconto, precoPromocao, desconto,
            quantidade, validade;
    };

    void lerInteiro(int campo, QStringView texto, qint32 padrao);
    void lerTexto(int campo, QStringView texto);
    void lerMaiusculas(int campo, QStringView texto);
    void lerDecimal(int campo, QStringView texto);
    void lerData(int campo, QStringView texto);
    // The text value of a field, kept from line to line so that its room is reused.
    QString& texto(int campo);
    void anotarIlegivel(int campo, QStringView texto);

    const Posicoes m_posicoes;
    const QDate m_hoje;
    CamposIlegiveis* m_ilegiveis;
    std::vector<plataforma::FieldValue> m_valores;
    const LinhaProduto* m_linha = nullptr;
    int m_linhaDoArquivo = 0;
    int m_linhaDaTabela = 0;
};

} // namespace lista
