#pragma once

#include "plataforma/relatorio/Paginator.h"

#include <QFrame>

class QLabel;
class QSpinBox;

namespace plataforma::relatorio {

// "Começar na etiqueta": where on the first sheet the run's first label goes, by row and column
// or by a click on the sheet's picture, whose positions before it show as used.
class StartPositionPicker : public QFrame {
    Q_OBJECT

public:
    explicit StartPositionPicker(QWidget* parent = nullptr);

    // The sheet of the template as it stands; a position it lacks goes back to its first.
    void setSheet(const LabelSheet& sheet);
    const LabelSheet& sheet() const { return m_sheet; }
    // Counted from 0 in the order the sheet fills.
    int position() const { return m_position; }
    void setPosition(int position);

signals:
    void positionChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rowOrColumnChanged();
    void showPosition();

    LabelSheet m_sheet;
    int m_position = 0;
    QSpinBox* m_row;
    QSpinBox* m_column;
    QLabel* m_picture;
    QLabel* m_note;
};

} // namespace plataforma::relatorio
