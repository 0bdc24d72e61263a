/*
 * Builds a report from the given layout, binds it to a LabelBatch's pipelines and opens a
 * ReportDesigner over it, for tests that drive the designer. Unless the test asks for System
 * dialogs, the designer's open and save dialogs become lambdas that note the folder each was
 * offered and return whatever path the test has set. Call useTestSettings() before building a
 * fixture so the designer's preferences start empty, and call show() before any keyboard or focus
 * work.
 */
#pragma once

#include "LabelBatch.h"
#include "TwoControls.h"
#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/widgets/DesignSurface.h"
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <memory>

// A designer shown over a label batch, its dialogs answered by the test: no file chosen unless
// the test says which.
class DesignerFixture {
public:
    // The designer's preferences go to the test's own configuration folder, empty at first.
    static void useTestSettings() {
        // Test mode must come first, so that filePath() and the removal point into the test's
        // configuration folder and never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(plataforma::relatorio::DesignerSettings::filePath());
    }

    // Answered replaces the file dialogs with the lambdas below; System keeps the designer's own.
    enum class Dialogs { Answered, System };

    // The layout is set and the batch bound before the designer is made, so it is built over a
    // report that already has its layout, pipelines and label rules.
    explicit DesignerFixture(format::Object layout, Dialogs dialogs = Dialogs::Answered) {
        m_report.setLayout(std::move(layout));
        m_batch.bind(m_report);
        m_designer = std::make_unique<plataforma::relatorio::ReportDesigner>(m_report);
        if (dialogs == Dialogs::Answered)
            answerDialogs();
    }

    void answerDialogs() {
        auto& dialogs = m_designer->dialogs();
        // Each call adds the offered start folder to openStarts and returns openAnswer as it is at
        // that moment, so a test may change the answer between two calls.
        dialogs.openFile = [this](QWidget*, const QString&, const QString& start, const QString&) {
            openStarts.append(start);
            return openAnswer;
        };
        dialogs.saveFile = [this](QWidget*, const QString&, const QString& start, const QString&) {
            saveStarts.append(start);
            return saveAnswer;
        };
    }

    void show() {
        m_designer->show();
        QApplication::setActiveWindow(m_designer.get());
        // Key and focus events need the window active; QVERIFY fails the running test when it does
        // not become so.
        QVERIFY(QTest::qWaitForWindowActive(m_designer.get()));
    }

    plataforma::relatorio::ReportDesigner& designer() { return *m_designer; }
    plataforma::relatorio::Report& report() { return m_report; }
    LabelBatch& batch() { return m_batch; }
    plataforma::relatorio::DesignSurface* surface() {
        // Found by object name, not by type.
        return m_designer->findChild<plataforma::relatorio::DesignSurface*>(
            QStringLiteral("designSurface"));
    }
    plataforma::relatorio::LayoutEditor& editor() { return m_designer->editor(); }

    // Where a control shows on the design sheet.
    QRectF rectOf(const QString& name) { return surface()->sheet().control(name)->rect; }

    QString openAnswer;
    QString saveAnswer;
    QStringList openStarts;
    QStringList saveStarts;

private:
    LabelBatch m_batch;
    plataforma::relatorio::Report m_report;
    // Members are destroyed in reverse order, so the designer goes before the report and the batch
    // it was built over.
    std::unique_ptr<plataforma::relatorio::ReportDesigner> m_designer;
};
