/*
 * Finds the plugin folder, builds each module's file name, and loads a plugin at most once. It
 * remembers the plugin's root object, Qt's error text and the load time for the log.
 */
#include "PluginLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

// QT_LOGGING_RULES="scriboline.plugins.info=true" logs every load and its time.
Q_LOGGING_CATEGORY(lcPlugins, "scriboline.plugins", QtWarningMsg)

PluginLoader::PluginLoader(const QString &folder, const QString &module)
    : m_filePath(QDir(folder).absoluteFilePath(fileName(module)))
{
}

QObject *PluginLoader::instance()
{
    if (m_tried)
        return m_root;
    // This is set before the load, so a failed load is never retried and later calls return the
    // stored nullptr.
    m_tried = true;
    const auto start = std::chrono::steady_clock::now();
    // A local loader is enough, because Qt does not unload the library when a QPluginLoader object
    // is destroyed.
    QPluginLoader loader(m_filePath);
    m_root = loader.instance();
    m_loadTime = std::chrono::steady_clock::now() - start;
    if (m_root) {
        qCInfo(lcPlugins, "%s loaded in %.2f ms", qUtf8Printable(m_filePath),
               std::chrono::duration<double, std::milli>(m_loadTime).count());
    } else {
        m_error = loader.errorString();
        qCWarning(lcPlugins, "%s not loaded: %s", qUtf8Printable(m_filePath), qUtf8Printable(m_error));
    }
    return m_root;
}

QString PluginLoader::folder(const QString &programDir)
{
    const QString chosen = qEnvironmentVariable("SCRIBOLINE_PLUGIN_DIR");
    if (!chosen.isEmpty())
        return QDir(chosen).absolutePath();
    // The compile-time relative path is cleaned, so segments such as .. collapse into one absolute
    // folder under programDir.
    const QString installed =
        QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral(SCRIBOLINE_PLUGINS_FROM_PROGRAM)));
    if (QFileInfo(installed).isDir())
        return installed;
    return QDir(programDir).absoluteFilePath(QStringLiteral("plugins"));
}

QString PluginLoader::fileName(const QString &module)
{
    return QStringLiteral("libscriboline_") + module + QStringLiteral(".so");
}
