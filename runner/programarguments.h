#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QIODevice;

/// The main program's command line: a table of options (written with their dashes, "-q", "--preview")
/// to their value texts and the list of file arguments. Prints the information the options ask for to
/// standard output and its refusals (an unknown option, a file it cannot open) to standard error, never
/// through message boxes, so that a script sees a refusal apart from what the program reports.
class ProgramArguments
{
public:
    /// Parses at once. shortOptions is a text of option letters, a letter followed by ":" takes the
    /// next argument as its value; longOptions are names, a name followed by ":" or "=" takes the next
    /// argument. Throws BaseException ("No such option: %1", printed first) for an unknown option.
    /// output: where the information texts go as UTF-8 (the caller keeps it open); null for standard
    /// output. errors: where the refusals go; null for output when that is given, else standard error.
    ProgramArguments(const QString& shortOptions, const QStringList& longOptions, const QStringList& arguments,
                     QIODevice* output = nullptr, QIODevice* errors = nullptr);

    bool hasOption(const QString& option) const;
    /// The option's value; throws BaseException ("No such option") when it was not given.
    QString getOption(const QString& option) const;
    QStringList getFiles() const { return files; }

    /// The name that stands for "%2" of the help text; by default the running program's file name.
    void setProgramName(const QString& name) { programName = name; }
    /// The help text with "%1" the version text and "%2" the program's name.
    QString getHelpText() const;
    /// Empty when every file argument can be opened, else the text of the first problem.
    QString checkFiles() const;
    /// Prints the version line, the help text or the first file problem; true when it printed
    /// something and the program is to end. exitCode, when given, gets the code to end with: 0 after
    /// the version or the help, 1 after a file problem.
    bool processInfoOptions(int* exitCode = nullptr) const;

    /// The designer type that the value of "--preview" asks for: "MODEL" 0, "SCHEME" 1, "SHEET" 2,
    /// "TABLE" 3, anything else (also "ALL" and no value) 4, all designers. Compared exactly.
    static int previewDesignerType(const QString& value);

private:
    void parse(const QString& shortOptions, const QStringList& longOptions, const QStringList& arguments);
    [[noreturn]] void unknownOption(const QString& name) const;
    void print(const QString& text) const;
    void printRefusal(const QString& text) const;

    QHash<QString, QString> options;
    QStringList files;
    QIODevice* output = nullptr;
    QIODevice* errors = nullptr;
    QString programName;
};
