"""A test FTP server on 127.0.0.1: one account, one folder, uploads allowed.

serverftp.py <folder> <user> <password> <ports first-last> <passive ports first-last> [options]
options, made hostile for the tests of the client's bounds (comma separated):
  viteza=<n>   sends every file at about n bytes a second
  marime=<n>   answers n to every SIZE, whatever the file holds
Prints "PORT <n>" once it listens, then serves until it is killed.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def interval(text):
    a, b = text.split("-")
    return range(int(a), int(b) + 1)


def main():
    folder, user, password, porturi, pasive = sys.argv[1:6]
    optiuni = dict(o.split("=", 1) for o in (sys.argv[6] if len(sys.argv) > 6 else "").split(",") if o)
    logging.basicConfig(level=logging.ERROR)
    autorizare = DummyAuthorizer()
    autorizare.add_user(user, password, folder, perm="elradfmwMT")

    class Handler(FTPHandler):
        pass

    if "marime" in optiuni:
        def ftp_SIZE(self, path):
            self.respond("213 %s" % optiuni["marime"])
        Handler.ftp_SIZE = ftp_SIZE
    if "viteza" in optiuni:
        class Lent(ThrottledDTPHandler):
            write_limit = int(optiuni["viteza"])
        Handler.dtp_handler = Lent
    handler = Handler
    handler.authorizer = autorizare
    handler.passive_ports = interval(pasive)
    # a refused login is answered at once: the client's handling of the refusal is what the tests check
    handler.auth_failed_timeout = 0
    server = None
    for port in list(interval(porturi)) + [0]:
        try:
            server = FTPServer(("127.0.0.1", port), handler)
            break
        except OSError:
            continue
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
