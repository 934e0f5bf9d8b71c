// Runs the built vornel-query and gathers what it said.
#pragma once

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

struct QueryRun {
    int status = -1; // -1: it crashed or did not end
    QString out;
    QString err;
};

inline QueryRun runQuery(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORNEL_QUERY), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The output's lines; it must end with a line break.
inline QStringList outputLines(const QString &out)
{
    QStringList l = out.split(u'\n');
    EXPECT_TRUE(l.last().isEmpty()) << "the output ends with a line break";
    l.removeLast();
    return l;
}
