"""The real server behind a real nginx, set up as the README's "Behind a proxy" says, with players on TLS.

Each player connects from an address of his own on the loopback interface, so the proxy names each by his own."""

import base64
import grp
import hashlib
import http.client
import json
import os
import pwd
import re
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
from pathlib import Path

README = Path(__file__).resolve().parents[2] / "README.md"
PATIENCE = 60  # seconds for any one answer or start
CAP = 64  # connections that one address may hold
PLAYERS = 100  # in online battles at once, all behind the one proxy
ROOM_SIZE = 4
PING_INTERVAL = 5  # seconds, as the game pings


def player_address(number):
    """127.0.0.1 is the proxy's own; the players come from 127.0.1.1 on."""
    return f"127.0.{1 + number // 250}.{1 + number % 250}"


def free_port():
    """One that is free on both loopback addresses, as the configuration listens on both when it can."""
    for _ in range(20):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
            if not has_ipv6():
                return port
            try:
                with socket.socket(socket.AF_INET6) as other:
                    other.bind(("::1", port))
                return port
            except OSError:
                continue
    raise RuntimeError("no free port")


def has_ipv6():
    try:
        with socket.socket(socket.AF_INET6) as probe:
            probe.bind(("::1", 0))
        return True
    except OSError:
        return False


def readme_configuration(port, certificate, key, upstream):
    """The README's nginx block, with only its port, certificate and upstream replaced."""
    block = re.search(r"```nginx\n(.*?)```", README.read_text(), re.S).group(1)
    listen_ipv6 = f"listen [::1]:{port} ssl;" if has_ipv6() else ""
    for placeholder, value in [("listen 443 ssl;", f"listen 127.0.0.1:{port} ssl;"),
                               ("listen [::]:443 ssl;", listen_ipv6),
                               ("/etc/ssl/certs/game.example.org.pem", str(certificate)),
                               ("/etc/ssl/private/game.example.org.key", str(key)),
                               ("http://127.0.0.1:8780", upstream)]:
        if placeholder not in block:
            raise AssertionError(f"the README's nginx configuration has no {placeholder}")
        block = block.replace(placeholder, value)
    return block


class Proxy:
    """nginx in a folder of its own, on a free port, stopped by the pid it writes."""

    def __init__(self, folder, upstream):
        self.folder = folder
        self.certificate, self.key = folder / "cert.pem", folder / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                        "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", self.key, "-out", self.certificate],
                       check=True, capture_output=True, timeout=PATIENCE)
        self.tls = ssl.create_default_context(cafile=self.certificate)
        self.port = free_port()
        (folder / "zoruma.conf").write_text(readme_configuration(self.port, self.certificate, self.key, upstream))
        (folder / "nginx.conf").write_text(self.main_context())
        program = shutil.which("nginx") or "/usr/sbin/nginx"
        self.log = folder / "error.log"
        self.process = subprocess.Popen([program, "-p", f"{folder}/", "-c", folder / "nginx.conf", "-e", self.log],
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.pid = None
        try:
            self.wait_until_listening()
        except BaseException:
            self.process.kill()
            self.process.wait()
            raise

    def main_context(self):
        # As root, nginx hands its connections to workers of another user, who must be able to reach the folder.
        user = ""
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            user = f"user {nobody.pw_name} {grp.getgrgid(nobody.pw_gid).gr_name};"
            self.folder.chmod(0o755)
        temp = "\n".join(f"    {kind}_temp_path {self.folder}/temp-{kind};"
                         for kind in ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"])
        return f"""{user}
daemon off;
worker_processes 1;
pid {self.folder}/nginx.pid;
error_log {self.folder}/error.log notice;
events {{
    worker_connections 1024;
}}
http {{
    access_log off;
{temp}
    include {self.folder}/zoruma.conf;
}}
"""

    def wait_until_listening(self):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline and self.process.poll() is None:
            pid_file = self.folder / "nginx.pid"
            if pid_file.exists() and pid_file.read_text().strip():
                try:
                    socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                    self.pid = int(pid_file.read_text())
                    return
                except OSError:
                    pass
            time.sleep(0.05)
        raise AssertionError(f"nginx did not start: {self.errors()}")

    def errors(self):
        return self.log.read_text() if self.log.exists() else ""

    def stop(self):
        """A fast stop, since the players' WebSockets would hold up a graceful one."""
        if self.pid is not None and self.process.poll() is None:
            os.kill(self.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise


class Https(http.client.HTTPConnection):
    """One HTTPS connection to the proxy from `source`, which sends the host and port of the proxy as its Host."""

    def __init__(self, proxy, source):
        super().__init__("localhost", proxy.port, timeout=PATIENCE)
        self.proxy, self.source = proxy, source

    def connect(self):
        raw = socket.create_connection(("127.0.0.1", self.proxy.port), PATIENCE, (self.source, 0))
        self.sock = self.proxy.tls.wrap_socket(raw, server_hostname="localhost")


class Player:
    def __init__(self, proxy, source):
        self.proxy, self.source, self.key = proxy, source, ""

    def request(self, method, target, form=None, headers=()):
        connection = Https(self.proxy, self.source)
        try:
            body = urllib.parse.urlencode(form) if form is not None else None
            fields = {"x-key": self.key, "Content-Type": "application/x-www-form-urlencoded", **dict(headers)}
            connection.request(method, target, body, fields)
            response = connection.getresponse()
            return response.status, response.read().decode()
        finally:
            connection.close()

    def call(self, operation, **form):
        status, body = self.request("POST", f"/api/{operation}", form)
        if status != 200:
            raise AssertionError(f"{operation} from {self.source}: HTTP {status} {body}")
        answer = json.loads(body)
        if answer["status"] != "OK":
            raise AssertionError(f"{operation} from {self.source}: {answer}")
        return answer

    def join(self, nickname):
        self.key = self.call("regist.api", nickname=nickname)["key"]
        self.call("login.api", key=self.key, lang="en")
        return self


class WebSocket:
    """A hand-made client of the online battles' WebSocket at /battle, over TLS through the proxy."""
    Guid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
    Binary, Close, Ping, Pong = 0x2, 0x8, 0x9, 0xA

    def __init__(self, proxy, source, headers=""):
        raw = socket.create_connection(("127.0.0.1", proxy.port), PATIENCE, (source, 0))
        self.socket = proxy.tls.wrap_socket(raw, server_hostname="localhost")
        self.reader = self.socket.makefile("rb")
        nonce = base64.b64encode(os.urandom(16)).decode()
        self.socket.sendall((f"GET /battle HTTP/1.1\r\nHost: localhost:{proxy.port}\r\nUpgrade: websocket\r\n"
                             f"Connection: Upgrade\r\nSec-WebSocket-Key: {nonce}\r\nSec-WebSocket-Version: 13\r\n"
                             f"{headers}\r\n").encode())
        status_line = self.reader.readline().decode()
        self.status = int(status_line.split()[1]) if status_line.startswith("HTTP/1.1 ") else -1
        fields = {}
        while (line := self.reader.readline().decode().strip()):
            name, _, value = line.partition(":")
            fields[name.strip().lower()] = value.strip()
        if self.status == 101:
            accept = base64.b64encode(hashlib.sha1((nonce + self.Guid).encode()).digest()).decode()
            if fields.get("sec-websocket-accept") != accept:
                raise AssertionError(f"a wrong handshake: {fields}")

    def send(self, payload, kind=Binary):
        mask = os.urandom(4)
        header = bytes([0x80 | kind])
        size = len(payload)
        header += bytes([0x80 | size]) if size < 126 else bytes([0x80 | 126]) + size.to_bytes(2, "big")
        self.socket.sendall(header + mask + bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload)))

    def receive(self):
        """The kind and payload of the next frame; (None, b"") when the connection has ended."""
        head = self.reader.read(2)
        if len(head) < 2:
            return None, b""
        size = head[1] & 0x7F
        if size >= 126:
            size = int.from_bytes(self.reader.read(2 if size == 126 else 8), "big")
        return head[0] & 0x0F, self.reader.read(size)

    def is_held(self):
        """Whether the server still answers a ping on it, after whatever it sent before."""
        self.send(b"held?", self.Ping)
        while True:
            kind, payload = self.receive()
            if kind in (None, self.Close):
                return False
            if kind == self.Pong:
                return payload == b"held?"

    def close(self):
        self.reader.close()
        self.socket.close()


class ProxyTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.server = subprocess.Popen(
            [os.environ["ZORUMA_SERVER"], "--listen", "127.0.0.1:0", "--data-dir", self.folder / "accounts",
             "--trusted-proxy", "127.0.0.1"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.stop_server)
        upstream = self.server.stdout.readline().strip()
        self.assertTrue(upstream.startswith("http://127.0.0.1:"), f"the server said {upstream!r}")
        self.proxy = Proxy(self.folder, upstream)
        self.addCleanup(self.proxy.stop)
        self.sockets = []
        self.addCleanup(lambda: [websocket.close() for websocket in self.sockets])

    def stop_server(self):
        self.server.terminate()
        try:
            _, errors = self.server.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.communicate()
            raise
        self.assertNotIn("Sanitizer", errors)
        self.assertEqual(self.server.returncode, 0, errors)

    def open_socket(self, source, headers=""):
        websocket = WebSocket(self.proxy, source, headers)
        self.sockets.append(websocket)
        return websocket

    def enter_battle(self, number):
        """Registers a player, starts an online battle and takes a seat in one of its rooms."""
        player = Player(self.proxy, player_address(number)).join(f"P{number}")
        battle_key = player.call("onBattleOnlinePlayerRegist.api")["battlekey"]
        websocket = self.open_socket(player.source)
        self.assertEqual(websocket.status, 101, f"player {number}: {self.proxy.errors()}")
        websocket.send(b"reg" + player.key.encode().ljust(32, b"\0") + battle_key.encode().ljust(32, b"\0"))
        kind, frame = websocket.receive()
        self.assertEqual((kind, frame[:3]), (WebSocket.Binary, b"mem"), f"player {number}: {frame!r}")
        self.assertIn(frame[3], range(1, ROOM_SIZE + 1))
        return websocket

    def test_more_players_than_one_address_may_hold_play_at_once_and_a_newcomer_is_still_answered(self):
        started = pinged = time.monotonic()
        battles = []
        for number in range(PLAYERS):
            battles.append(self.enter_battle(number))
            # As the game does: the server sends away a player who has said nothing for 30 s.
            if time.monotonic() - pinged > PING_INTERVAL:
                for websocket in battles:
                    websocket.send(b"pin")
                pinged = time.monotonic()

        newcomer = Player(self.proxy, player_address(PLAYERS)).join("Late")
        held = sum(websocket.is_held() for websocket in battles)
        self.assertEqual(held, PLAYERS)
        print(f"{held} players in battle at once behind the proxy, in {time.monotonic() - started:.1f} s",
              file=sys.stderr)

    def test_one_player_behind_the_proxy_is_still_held_to_his_own_connections(self):
        greedy, other = player_address(0), player_address(1)
        for number in range(CAP):
            self.assertEqual(self.open_socket(greedy).status, 101, number)

        # Naming another address of his own does not help: the proxy adds the one he comes from.
        self.assertEqual(self.open_socket(greedy, f"X-Forwarded-For: {other}\r\n").status, 503)
        self.assertEqual(Player(self.proxy, greedy).request("POST", "/api/getMaintenance.api", {})[0], 503)
        Player(self.proxy, other).join("Other")

        # A connection that he closes is his again.
        self.sockets.pop(0).close()
        deadline = time.monotonic() + 10
        while (status := self.open_socket(greedy).status) != 101 and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertEqual(status, 101)

    def test_the_recommended_apps_page_is_given_under_the_address_the_player_used(self):
        player = Player(self.proxy, player_address(0)).join("Anne")
        # What the player says of the scheme and host is not believed: the proxy names them.
        spoofing = {"X-Forwarded-Proto": "http", "X-Forwarded-Host": "elsewhere.example"}
        status, body = player.request("POST", "/api/getRecommendURL.api", {}, spoofing)
        url = json.loads(body)["url"]
        self.assertEqual(status, 200)
        self.assertTrue(url.startswith(f"https://localhost:{self.proxy.port}/recommend?"), url)

        status, page = player.request("GET", url.removeprefix(f"https://localhost:{self.proxy.port}"))
        self.assertEqual(status, 200)
        self.assertIn("Recommended Apps", page)


if __name__ == "__main__":
    unittest.main()
