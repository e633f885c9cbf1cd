#pragma once

#include <QDateTime>
#include <QString>

// The program's logging layer. Every QLoggingCategory message (ours are "pellucidan.<area>.<unit>",
// Qt's begin with "qt.") becomes a record of the logger named after its category. Loggers form a
// tree by dotted name; a record below its logger's effective level is dropped, one that passes
// goes to every output (terminal, log file) whose threshold it reaches.
namespace logging {

enum Level : int { Debug = 10, Info = 20, Warning = 30, Error = 40, Critical = 50 };

// "DEBUG", "INFO", "WARNING", "ERROR", "CRITICAL"; "Level N" for other numbers.
QString levelName(int level);
// The terminal threshold for a verbosity counter (1 + the number of -v): 40 - 10 * counter.
int thresholdFromVerbosity(int counter);

// Logger levels: the nearest ancestor with a level decides ("" is the root).
void setLoggerLevel(const QString &logger, int level);
int effectiveLevel(const QString &logger);

// Writes one record through the tree (thread-safe).
void log(const QString &logger, int level, const QString &message);

// Terminal output and handlers: root at warning, "pellucidan" and "qt" at debug, one output to
// standard error ("LEVEL> message") with the given threshold, the Qt message handler and the
// handler of errors nobody caught. Logs "Logging to STDERR." at debug.
void setUp(int consoleLevel = Warning);

// Expands "%#" (not preceded by "%") to the process id, then strftime-style conversions
// (%Y, %m, %d, %H, %M, %S, %%...) with the given local time.
QString formatLogName(const QString &pattern, qint64 pid, const QDateTime &now);
QString formatLogName(const QString &pattern);

// Deletes every plain file of the folder whose age in whole days (since its status change) is
// 35 or more at `now`; errors are ignored file by file. Returns the number deleted.
int pruneLogs(const QString &folder, const QDateTime &now = QDateTime::currentDateTime());

// The logs folder of the writable data folder, created and pruned, joined with the pattern
// "%Y-%m-%d_%H-%M-%S_pellucidan#%#.log".
QString getDefaultLogFile();

// Opens (truncating) the file named by the expanded pattern as an output with the given
// threshold; the pattern defaults to getDefaultLogFile(). Logs success at info, failure at warning.
bool logToFile(int fileLevel = Debug, const QString &pattern = QString());

// The path of the log file of this run, or a null text when logging to no file.
QString getLogFilePath();

// Installs the Qt message handler (also done by setUp); idempotent.
void integrateQtLogging();

// The lines as written to the outputs.
QString formatTerminalLine(int level, const QString &message);
QString formatFileLine(const QDateTime &time, const QString &logger, int level, const QString &message);

// Detaches and closes every output and restores Qt's own message handler (tests, shutdown).
void shutdown();

} // namespace logging
