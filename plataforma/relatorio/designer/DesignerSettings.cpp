/*
 * Reads and writes the designer's preferences through one QSettings object in INI format. Each
 * getter checks the stored value and falls back to a default when the value is missing or out of
 * range. Setters write their value as given. The slash in each key makes QSettings keep the values
 * under "Designer" and "Preview" sections.
 */
#include "plataforma/relatorio/designer/DesignerSettings.h"

#include "plataforma/relatorio/designer/Snapping.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

const QString Geometry = u"Designer/WindowGeometry"_s;
const QString LastFolder = u"Designer/LastFolder"_s;
const QString RecentFiles = u"Designer/RecentFiles"_s;
const QString DesignZoom = u"Designer/Zoom"_s;
const QString PreviewZoomKey = u"Preview/Zoom"_s;
const QString GridStep = u"Designer/GridStep"_s;
const QString Snapping = u"Designer/Snapping"_s;
const QString LengthsInMillimetres = u"Designer/LengthsInMillimetres"_s;

constexpr int DefaultDesignZoom = 150;

} // namespace

QString DesignerSettings::filePath() {
#ifdef Q_OS_WIN
    // Where Windows puts an INI file named without a folder.
    QString folder = qEnvironmentVariable("WINDIR");
    if (folder.isEmpty())
        folder = u"C:/Windows"_s;
#else
    // Outside Windows the file goes in the user's configuration folder from QStandardPaths.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
#endif
    return QDir(folder).filePath(u"RBuilder.ini"_s);
}

DesignerSettings::DesignerSettings() : m_settings(filePath(), QSettings::IniFormat) {}

QByteArray DesignerSettings::windowGeometry() const {
    return m_settings.value(Geometry).toByteArray();
}

void DesignerSettings::setWindowGeometry(const QByteArray& geometry) {
    m_settings.setValue(Geometry, geometry);
}

QString DesignerSettings::lastFolder() const {
    const QString folder = m_settings.value(LastFolder).toString();
    // Falls back to the home folder when nothing is stored or the stored folder no longer exists.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

void DesignerSettings::setLastFolder(const QString& folder) {
    m_settings.setValue(LastFolder, folder);
}

QStringList DesignerSettings::recentFiles() const {
    return m_settings.value(RecentFiles).toStringList();
}

// Reopening the third recent file moves it to the front with no duplicate. Opening a seventh
// distinct file drops the oldest, since only RecentFileCount entries are kept.
void DesignerSettings::addRecentFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    m_settings.setValue(RecentFiles, files.mid(0, RecentFileCount));
}

void DesignerSettings::removeRecentFile(const QString& path) {
    // Removing never lengthens the list, so no cap is needed here.
    QStringList files = recentFiles();
    files.removeAll(path);
    m_settings.setValue(RecentFiles, files);
}

int DesignerSettings::designZoom() const {
    const int percent = m_settings.value(DesignZoom, DefaultDesignZoom).toInt();
    // Values outside 25–800 percent, including an unreadable value that reads as 0, give 150.
    return percent >= 25 && percent <= 800 ? percent : DefaultDesignZoom;
}

void DesignerSettings::setDesignZoom(int percent) {
    m_settings.setValue(DesignZoom, percent);
}

PreviewZoom DesignerSettings::previewZoom() const {
    const int zoom = m_settings.value(PreviewZoomKey, 0).toInt();
    // Only 0 to 2, the three enum values, are accepted; anything else, and an absent key, gives
    // WholePage.
    return zoom >= 0 && zoom <= 2 ? static_cast<PreviewZoom>(zoom) : PreviewZoom::WholePage;
}

void DesignerSettings::setPreviewZoom(PreviewZoom zoom) {
    m_settings.setValue(PreviewZoomKey, static_cast<int>(zoom));
}

int DesignerSettings::gridStep() const {
    const int step = m_settings.value(GridStep, 1000).toInt();
    // Only a value listed in gridSteps is accepted; otherwise 1000 thousandths, that is 1 mm.
    return std::ranges::find(gridSteps, step) != gridSteps.end() ? step : 1000;
}

void DesignerSettings::setGridStep(int thousandths) {
    m_settings.setValue(GridStep, thousandths);
}

bool DesignerSettings::snapping() const {
    return m_settings.value(Snapping, true).toBool();
}

void DesignerSettings::setSnapping(bool on) {
    m_settings.setValue(Snapping, on);
}

bool DesignerSettings::lengthsInMillimetres() const {
    return m_settings.value(LengthsInMillimetres, true).toBool();
}

void DesignerSettings::setLengthsInMillimetres(bool millimetres) {
    m_settings.setValue(LengthsInMillimetres, millimetres);
}

} // namespace plataforma::relatorio
