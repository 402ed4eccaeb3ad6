#pragma once
#include <QString>
#include <array>

// The three parts of a server database's address, "host/port:folder" inside the connection string, as the
// options' boxes, the server settings file and the stored ConnectionString give them. A part that would move
// the others (a ';' ends the value, a '/' or ':' in the host moves the port and the folder, a control character
// cuts the text short on its way to the engine) is refused, never read some other way.
namespace modBazaDate {

enum class ParteServer { Adresa, Port, Cale };
inline constexpr int portImplicit = 3050;

// Why `valoare` cannot stand as that part, "" when it can. The address: not empty, letters, digits, '.', '-',
// '_' or a bracketed IPv6 literal. The port: empty (the server's default) or a whole number 1 to 65535 in
// digits. The folder: anything but a control character or a ';'.
QString refuzParteServer(ParteServer parte, const QString& valoare);
// The port an accepted port text stands for: portImplicit for an empty one.
int portServer(const QString& port);
// The first of the three parts that is refused, named by `nume` as the caller shows them ("portul (randul 2) nu
// este un numar intre 1 si 65535"); "" when all three stand.
QString refuzServer(const QString& adresa, const QString& port, const QString& cale,
                    const std::array<QString, 3>& nume);

}  // namespace modBazaDate
