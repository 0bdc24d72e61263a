#pragma once

#include "impressao/TFConfgImpressaoHelp.h"
#include "tests/apoio/ModalAnswer.h"

#include <QTreeWidget>

// Steps of the print job that several scripts take.

// Clicks one of the print hub's buttons, named by its object name, once the hub is up.
inline ModalAnswer::Step clicarNoHub(const QString& botao) {
    return [botao](QWidget* modal) {
        auto* hub = qobject_cast<impressao::TFConfgImpressaoHelp*>(modal);
        if (!hub)
            return false;
        ModalAnswer::clickLater(hub->findChild<QWidget*>(botao));
        return true;
    };
}

// Closes the window once one of that kind is up, as its close box does.
template <typename Janela> ModalAnswer::Step fechar() {
    return [](QWidget* modal) {
        if (!qobject_cast<Janela*>(modal))
            return false;
        modal->close();
        return true;
    };
}

// The row of a ready template in the "Modelos prontos" dialog, scrolled into sight; null unless
// exactly one has that name.
inline QTreeWidgetItem* modeloPronto(QWidget* dialogo, const QString& nome) {
    auto* lista = dialogo->findChild<QTreeWidget*>(QStringLiteral("lstReadyTemplates"));
    const QList<QTreeWidgetItem*> achados =
        lista->findItems(nome, Qt::MatchExactly | Qt::MatchRecursive);
    if (achados.size() != 1)
        return nullptr;
    lista->scrollToItem(achados.front());
    return achados.front();
}
