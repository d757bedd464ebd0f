// sorvane-data: checks a breeder's data set and enciphers or deciphers its files.

#include "check_command.h"
#include "key_source.h"
#include "seal_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace {

constexpr char kUsage[] =
    "usage:\n"
    "  sorvane-data check FOLDER [--key-file FILE]   read every data file of an assets folder\n"
    "  sorvane-data seal IN OUT [--key-file FILE]    encipher one file\n"
    "  sorvane-data unseal IN OUT [--key-file FILE]  decipher one file\n"
    "The key comes from --key-file (a build_settings.env or a file holding the base64 key),\n"
    "else from the environment variable SORVANE_ENCRYPTION_KEY, else, for check, from the\n"
    "build_settings.env of the flavour that holds FOLDER. It is never taken from the command line.\n";

} // namespace

// Exit code 2 means bad usage or, for seal and unseal, no key; other codes come from the command
// functions.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    std::optional<QString> keyFile;
    // The option may stand anywhere: "seal --key-file k.env a b" is cut down to "seal a b", so the
    // argument counts tested below cover only the command's own operands. A second --key-file
    // stays in the list and ends in the usage text.
    if (const qsizetype at = args.indexOf(QStringLiteral("--key-file")); at >= 0) {
        if (at + 1 >= args.size()) {
            err << kUsage;
            return 2;
        }
        keyFile = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.isEmpty()) {
        err << kUsage;
        return 2;
    }
    const QString command = args.takeFirst();

    if (command == u"check" && args.size() == 1) {
        const QString folder = args.first();
        // The guess is the folder's sibling, so x/assets leads to x/assets/../build_settings.env.
        const auto choice =
            sorvane::tool::chooseKey(keyFile, QDir(folder).absoluteFilePath(QStringLiteral("../build_settings.env")));
        // A missing key does not stop check here; the empty key and its error text are handed on
        // to runCheck.
        return sorvane::tool::runCheck(folder, choice.key, choice.error, out);
    }
    if ((command == u"seal" || command == u"unseal") && args.size() == 2) {
        // IN and OUT name no flavour, so there is no settings file to guess, and a missing key
        // ends the run before either file is opened.
        const auto choice = sorvane::tool::chooseKey(keyFile, std::nullopt);
        if (!choice.key) {
            err << choice.error << '\n';
            return 2;
        }
        return command == u"seal" ? sorvane::tool::runSeal(args[0], args[1], *choice.key, err)
                                  : sorvane::tool::runUnseal(args[0], args[1], *choice.key, err);
    }
    err << kUsage;
    return 2;
}
