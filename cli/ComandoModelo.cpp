// etiquetas-cli modelo ID ARQUIVO: writes a built-in template as the
// catalogue's "Salvar" does, without asking before replacing a file.
// etiquetas-cli modelo --texto ARQUIVO: shows what a template file holds.
#include "cli/Comandos.h"
#include "cli/Opcoes.h"
#include "cli/Saida.h"
#include "modelos/SalvarModelo.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/TemplateFile.h"
#include "plataforma/relatorio/format/Description.h"
#include "plataforma/relatorio/format/Reader.h"

#include <QFile>

namespace {

// Template numbers run from 1 to 23; salvar refuses any other before it touches a file.
constexpr int PrimeiroModelo = 1;
constexpr int UltimoModelo = 23;

// The file is opened read-only, its template bytes are read and parsed as a stream, and only a
// description that was fully built reaches stdout; a failure to open, read or parse prints one
// line on stderr and returns SaidaFalha.
int mostrarArquivo(const QString& nome) {
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        imprimirErro(
            QStringLiteral("Não foi possível abrir \"%1\": %2\n").arg(nome, arquivo.errorString()));
        return SaidaFalha;
    }
    try {
        const QByteArray bytes = plataforma::relatorio::readTemplateBytes(arquivo, nome);
        imprimir(format::describe(format::readStream(bytes)));
    } catch (const format::FormatError& erro) {
        imprimirErro(erro.message() + u'\n');
        return SaidaFalha;
    } catch (const plataforma::Exception& erro) {
        imprimirErro(erro.message() + u'\n');
        return SaidaFalha;
    }
    return SaidaOk;
}

int salvar(const QString& id, const QString& arquivo) {
    bool numero = false;
    const int modelo = id.toInt(&numero);
    // For "7", toInt gives 7 and the save goes ahead; "7a", "0" or "24" stop here with
    // SaidaUsoIncorreto, so main shows the usage after the message.
    if (!numero || modelo < PrimeiroModelo || modelo > UltimoModelo) {
        imprimirErro(QStringLiteral("Modelo inexistente: \"%1\". Os modelos vão de %2 a %3.\n")
                         .arg(id)
                         .arg(PrimeiroModelo)
                         .arg(UltimoModelo));
        return SaidaUsoIncorreto;
    }
    // A failure while writing is a failure of the run, not of its usage, so it ends in SaidaFalha
    // with no usage text.
    try {
        modelos::SalvarModelo(modelo, arquivo);
    } catch (const plataforma::Exception& erro) {
        imprimirErro(erro.message() + u'\n');
        return SaidaFalha;
    }
    return SaidaOk;
}

} // namespace

int comandoModelo(const QStringList& argumentos) {
    const std::optional<Opcoes> opcoes = lerOpcoes(argumentos, opcoesDe(u"modelo"));
    if (!opcoes)
        return SaidaUsoIncorreto;
    const QStringList& posicionais = opcoes->posicionais;
    // With --texto there must be exactly one positional, the file to show; without it, exactly
    // two, the number and then the target file. Any other count is a usage error.
    if (opcoes->chaves.contains(QStringLiteral("--texto")))
        return posicionais.size() == 1 ? mostrarArquivo(posicionais[0]) : SaidaUsoIncorreto;
    return posicionais.size() == 2 ? salvar(posicionais[0], posicionais[1]) : SaidaUsoIncorreto;
}
