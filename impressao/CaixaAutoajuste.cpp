/*
 * Asks the page-height question in a modal warning box and turns the button pressed into an
 * answer; any other result of the box gives Outra.
 */
#include "impressao/CaixaAutoajuste.h"

#include <QMessageBox>

namespace impressao {

RespostaAutoajuste perguntarAutoajuste(QWidget* dono) {
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Alerta"), textoAlertaAltura(),
                      QMessageBox::Yes | QMessageBox::No, dono);
    caixa.setDefaultButton(QMessageBox::Yes);
    switch (caixa.exec()) {
    case QMessageBox::Yes:
        return RespostaAutoajuste::Sim;
    case QMessageBox::No:
        return RespostaAutoajuste::Nao;
    default:
        return RespostaAutoajuste::Outra;
    }
}

} // namespace impressao
