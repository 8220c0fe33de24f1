#pragma once

#include <QObject>
#include <QString>

#include <chrono>

// One of the program's plugins (printing, sounds, the progress chart, the
// password hash), loaded from its folder the first time it is asked for, so
// that the start page never waits for the Qt modules behind it. A plugin
// that is missing or cannot be loaded stays so for the whole run, and only
// its own feature goes without it. A loaded plugin stays loaded until the
// program ends: objects it made may live as long.
class PluginLoader
{
public:
    // module: "sound", "printing", "chart" or "passwordhash".
    PluginLoader(const QString &folder, const QString &module);

    // The plugin's object as Interface, loaded on the first call; nullptr
    // when the file is missing, damaged or not that plugin.
    template<class Interface> Interface *as() { return qobject_cast<Interface *>(instance()); }

    bool tried() const { return m_tried; }
    QString filePath() const { return m_filePath; }
    // Qt's reason when the plugin could not be loaded (English, for the log).
    QString errorString() const { return m_error; }
    // How long the first call took to load the plugin.
    std::chrono::nanoseconds loadTime() const { return m_loadTime; }
    // When the object made by the plugin was ready for use (set by its
    // user), for the benchmark of the first use.
    void markReady() { m_readyAt = std::chrono::steady_clock::now(); }
    std::chrono::steady_clock::time_point readyAt() const { return m_readyAt; }

    // Where the plugins are: $SCRIBOLINE_PLUGIN_DIR when set; else the
    // installed layout relative to programDir, when that folder exists;
    // else plugins/ beside the program, as in the build tree.
    static QString folder(const QString &programDir);
    // The file of a module's plugin: "sound" → "libscriboline_sound.so".
    static QString fileName(const QString &module);

private:
    QObject *instance();

    QString m_filePath;
    QObject *m_root = nullptr;
    QString m_error;
    bool m_tried = false;
    std::chrono::nanoseconds m_loadTime{0};
    std::chrono::steady_clock::time_point m_readyAt{};
};
