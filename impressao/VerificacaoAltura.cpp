/*
 * Builds the height alert text and checks the column header band against the paper's height,
 * letting the operator's answer decide whether the band shrinks or the run stops.
 */
#include "impressao/VerificacaoAltura.h"

#include "plataforma/Exception.h"

namespace impressao {

using namespace plataforma::relatorio;

QString textoAlertaAltura() {
    const QStringView entre = u"\r\n\r\n";
    QString texto = AlertaFalha.toString();
    texto.append(entre).append(AlertaExcede).append(entre).append(AlertaPergunta);
    return texto;
}

void verificarAlturaDoCabecalho(Report& relatorio, const PerguntaAutoajuste& perguntar) {
    std::optional<Band> cabecalho = relatorio.band(BandKind::ColumnHeader);
    if (!cabecalho)
        return;
    // Example: paper 297 and band 295 leave 2, under FolgaDaPagina's 3, so the operator is asked;
    // Yes sets the band to 294.
    if (relatorio.printerSetup().paperHeight() - cabecalho->height() >= FolgaDaPagina)
        return;
    switch (perguntar()) {
    case RespostaAutoajuste::Sim:
        cabecalho->setHeight(relatorio.printerSetup().paperHeight() - FolgaDaPagina);
        break;
    case RespostaAutoajuste::Nao:
        throw plataforma::SilentAbort();
    case RespostaAutoajuste::Outra:
        break;
    }
}

} // namespace impressao
