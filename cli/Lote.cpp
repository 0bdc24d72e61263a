/*
 * Steps shared by the commands: lerHoje turns --hoje into the batch day, lerArquivoDeLista runs a
 * read of a list and turns its exceptions into one stderr line and false, and montarLote loads the
 * list into a fresh product table and builds the labels from it into the caller's label table.
 * Each reports failure only after printing why, so a caller just returns an exit code.
 */
#include "cli/Lote.h"

#include "cli/Saida.h"
#include "impressao/GerarEtiquetas.h"
#include "lista/CarregarLista.h"
#include "lista/TabelaProdutos.h"
#include "plataforma/Errors.h"

using namespace Qt::StringLiterals;

std::optional<plataforma::Date> lerHoje(const Opcoes& opcoes) {
    const QString texto = opcoes.valores.value(QStringLiteral("--hoje"));
    // A missing option and an empty value both mean today.
    if (texto.isEmpty())
        return plataforma::Date::today();
    // Text that does not match dd/MM/yyyy, such as "2024-03-05", gives an invalid QDate;
    // "05/03/2024" is 5 March 2024.
    const std::optional<plataforma::Date> hoje =
        plataforma::Date::fromQDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
    if (!hoje)
        imprimirErro(
            QStringLiteral("Data inválida em --hoje: \"%1\" (use DD/MM/AAAA).\n").arg(texto));
    return hoje;
}

bool lerArquivoDeLista(const QString& arquivo, const std::function<void()>& ler) {
    try {
        ler();
    } catch (const plataforma::IoError& erro) {
        // The window's message is the code alone; a script needs to know why.
        const QString motivo = erro.reason().isEmpty() ? QString() : u" (%1)"_s.arg(erro.reason());
        imprimirErro(u"%1: %2%3\n"_s.arg(arquivo, erro.message(), motivo));
        return false;
    } catch (const plataforma::Exception& erro) {
        imprimirErro(u"%1: %2\n"_s.arg(arquivo, erro.message()));
        return false;
    }
    return true;
}

bool carregarLista(plataforma::MemTable& MemTable2, const QString& arquivo, QDate hoje) {
    return lerArquivoDeLista(arquivo, [&] { lista::CarregarLista(MemTable2, arquivo, hoje); });
}

bool montarLote(const QString& arquivo, plataforma::Date hoje, plataforma::MemTable& MemTable3) {
    // The product table lives only until the batch is built; only the label table outlives the
    // call.
    plataforma::MemTable MemTable2(QStringLiteral("MemTable2"));
    lista::definirCamposProdutos(MemTable2);
    if (!carregarLista(MemTable2, arquivo, hoje.toQDate()))
        return false;
    try {
        impressao::GerarEtiquetas(MemTable2, MemTable3, hoje);
    } catch (const plataforma::Exception& erro) {
        imprimirErro(erro.message() + u'\n');
        return false;
    }
    return true;
}
