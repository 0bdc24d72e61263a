#pragma once

#include "CamposIlegiveis.h"
#include "LeitorLinhas.h"
#include "LeituraProduto.h"
#include "LinhaProduto.h"
#include "plataforma/FieldValue.h"
#include "plataforma/MemTable.h"

#include <QDate>
#include <QFile>
#include <QIODevice>
#include <vector>

namespace lista {

// Opens a product list file for reading; one that cannot be opened throws plataforma::IoError
// 104 with the system's reason.
void abrirLista(QFile& arquivo);

// The products of a list file, one at a time: one header line, then one product per line with
// ten ";"-separated fields, up to the first empty line, each read by LeituraProduto. Loading
// the list into the product table and printing it both go through here, so that both read it
// alike; only one line is held at a time.
class LeituraLista {
public:
    // The values take the fields and positions of tabela, which the reading leaves untouched.
    LeituraLista(QIODevice& origem, const plataforma::MemTable& tabela, QDate hoje,
                 CamposIlegiveis* ilegiveis);

    // The values of the next product, one per field of the table, valid until the next call;
    // null once the list has ended. A failed read throws plataforma::Exception with the
    // device's error text.
    const std::vector<plataforma::FieldValue>* proximo();

private:
    LeitorLinhas m_leitor;
    LeituraProduto m_leitura;
    LinhaProduto m_linha;
    int m_linhaDoArquivo = 0;
    int m_produtos = 0;
    bool m_fim = false;
};

} // namespace lista
