#!/usr/bin/python3
"""A local SMTP server for the mail tests, on 127.0.0.1 and a free port.

The recipient refuzat@... is refused, and so is a message that holds REFUZAT. Every accepted message is stored as mesaj-<n>.json in the folder: the envelope, whether and as whom the
client logged in, the decoded headers, the text and each attachment (base64). Modes: "simplu" (login
offered, not required, any login accepted), "auth" (login required and checked), "starttls" (STARTTLS
required) and "tls" (implicit TLS), the last two with a self-signed certificate made here.
Prints one JSON line when ready: {"port": ..., "ca": ...}.
"""
import argparse, asyncio, base64, email, email.policy, json, os, signal, socket, subprocess, sys, threading, ssl

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

a = argparse.ArgumentParser()
a.add_argument("--folder", required=True)
a.add_argument("--mod", default="simplu")
a.add_argument("--utilizator", default="")
a.add_argument("--parola", default="")
a.add_argument("--nume-certificat", default="localhost")
a.add_argument("--port", type=int, default=0)
o = a.parse_args()
os.makedirs(o.folder, exist_ok=True)


def ascultare(port):
    # bound here and handed to the server: a free port looked up first could be taken before the server binds it
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", port))
    s.listen(100)
    return s


class ControllerPeSocket(Controller):
    def __init__(self, handler, sock, **kw):
        super().__init__(handler, port=sock.getsockname()[1], **kw)
        self._sock = sock

    def _create_server(self):
        return self.loop.create_server(self._factory_invoker, sock=self._sock, ssl=self.ssl_context)


class Stocare:
    def __init__(self):
        self.n = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refuzat@"):
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if b"REFUZAT" in (envelope.original_content or envelope.content):
            return "554 5.7.1 Message rejected"
        msg = email.message_from_bytes(envelope.original_content or envelope.content, policy=email.policy.default)
        d = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "autentificat": bool(session.authenticated),
            "login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else "",
            "from": str(msg["From"] or ""),
            "to": str(msg["To"] or ""),
            "subject": str(msg["Subject"] or ""),
            "date": str(msg["Date"] or ""),
            "text": "",
            "atasamente": [],
        }
        for part in msg.walk():
            if part.get_content_maintype() == "multipart":
                continue
            if part.get_filename():
                d["atasamente"].append({"nume": part.get_filename(), "tip": part.get_content_type(),
                                        "date": base64.b64encode(part.get_payload(decode=True)).decode()})
            elif part.get_content_type() == "text/plain":
                d["text"] = part.get_content()
        self.n += 1
        f = os.path.join(o.folder, "mesaj-%d.json" % self.n)
        with open(f + ".tmp", "w", encoding="utf-8") as g:
            json.dump(d, g, ensure_ascii=False)
        os.rename(f + ".tmp", f)
        return "250 Message accepted for delivery"


def autentificator(server, session, envelope, mechanism, auth_data):
    if not isinstance(auth_data, LoginPassword):
        return AuthResult(success=False, handled=False)
    if o.mod != "auth":
        return AuthResult(success=True, auth_data=auth_data)
    ok = auth_data.login.decode() == o.utilizator and auth_data.password.decode() == o.parola
    return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)


def certificat():
    cert = os.path.join(o.folder, "server.pem")
    key = os.path.join(o.folder, "server.key")
    nume = o.nume_certificat
    # an EC key: made at once, where RSA would take a good part of a second
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "1", "-keyout", key, "-out", cert, "-subj", "/CN=" + nume,
                    "-addext", "subjectAltName=DNS:%s%s" % (nume, ",IP:127.0.0.1" if nume == "localhost" else "")],
                   check=True, capture_output=True)
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    return ctx, cert


sock = ascultare(o.port)
port = sock.getsockname()[1]
# a loaded machine may take more than the library's few seconds to bring the server up
kw = dict(hostname="127.0.0.1", authenticator=autentificator, auth_require_tls=False,
          auth_required=(o.mod == "auth"), ready_timeout=60)
ca = ""
if o.mod in ("tls", "starttls"):
    ctx, ca = certificat()
    if o.mod == "tls":
        kw["ssl_context"] = ctx
    else:
        kw["tls_context"] = ctx
        kw["require_starttls"] = True
c = ControllerPeSocket(Stocare(), sock, **kw)
c.start()
print(json.dumps({"port": port, "ca": ca}), flush=True)
stop = threading.Event()
signal.signal(signal.SIGTERM, lambda *x: stop.set())
try:
    sys.stdin.read()  # ends when the test closes its side
except KeyboardInterrupt:
    pass
c.stop()
