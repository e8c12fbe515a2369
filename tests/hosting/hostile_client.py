"""One client with no special rights, against a master and its spawner: each attack must be refused.

Usage: hostile_client.py PORT, or hostile_client.py PORT texts against a master with lobbies, for the texts that one
client sets and others see. In the working folder the mail server leaves each mail in "mail", and the master writes
its output to "output.log". Prints what it measured.
"""

import asyncio
import base64
import hashlib
import os
import struct
import sys
import time

import websockets
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.asymmetric import padding as rsa_padding, rsa
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

PORT = int(sys.argv[1])
URL = f"ws://127.0.0.1:{PORT}/w"
SUCCESS, ERROR, UNAUTHORIZED, INVALID, FAILED, NOT_HANDLED = 1, 3, 4, 5, 6, 8
CHECK_CONNECTION, REPORT_ROOM_NAME = 2, 3
KEY_REQUEST, GET_ROOM_ACCESS, CLIENTS_SPAWN_REQUEST, FIND_GAMES = 32001, 32007, 32013, 32023
LOG_IN, REGISTER, REQUEST_RESET_CODE, REQUEST_CONFIRM_CODE, CONFIRM_EMAIL = 32024, 32025, 32026, 32027, 32028
PICK_NAME, JOIN_CHANNEL, CHAT_MESSAGE, GET_USERS_IN_CHANNEL = 32032, 32033, 32036, 32037
JOIN_LOBBY, CREATE_LOBBY, SET_LOBBY_PROPERTIES, SET_MY_LOBBY_PROPERTIES = 32041, 32043, 32045, 32046
LOBBY_CHAT_MESSAGE, LOBBY_SEND_CHAT_MESSAGE = 32049, 32050
BUSY = "All the servers are busy. Try again later"
ALREADY_REQUESTED = b"You've already requested an access to this room"
TOO_MANY_LOG_INS = b"Too many failed log-ins. Try again later"
INVALID_CODE = b"Invalid activation code"
UNHANDLED = 31999
# What the master's log takes from peers, by the defaults of its settings: an address's lines in a minute, and all
# addresses' together.
LINES_PER_ADDRESS, LINES_PER_MINUTE = 10, 300
# How long a mail server that failed is left alone.
MAIL_RETRY_SECONDS = 5


def text(value):
    data = value if isinstance(value, bytes) else value.encode()
    return struct.pack(">h", len(data)) + data


def dictionary(**pairs):
    return struct.pack(">i", len(pairs)) + b"".join(text(key.replace("_", ".")) + text(value) for key, value in pairs.items())


def dictionary_field(**pairs):
    data = dictionary(**pairs)
    return struct.pack(">i", len(data)) + data


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, size):
        self.at += size
        return self.data[self.at - size:self.at]

    def int(self):
        return struct.unpack(">i", self.take(4))[0]

    def text(self):
        return self.take(struct.unpack(">h", self.take(2))[0]).decode()


def games(payload):
    """The games list as {name: (id, max players)}."""
    reader, found = Reader(payload), {}
    for _ in range(reader.int()):
        reader.text()
        room_id, _, name = reader.int(), reader.int(), reader.text()
        reader.take(1)
        found[name] = (room_id, reader.int())
        reader.int()
        reader.take(reader.int())
    return found


class Peer:
    """One connection, from the given loopback address."""

    def __init__(self, address="127.0.0.1"):
        self.address, self.socket, self.next_ack, self.key = address, None, 1, None

    async def __aenter__(self):
        self.socket = await websockets.connect(URL, local_addr=(self.address, 0), max_queue=None)
        return self

    async def __aexit__(self, *error):
        await self.socket.close()

    async def tell(self, op_code, data=b""):
        """A message that waits for no reply."""
        await self.socket.send(struct.pack(">Bhi", 0, op_code, len(data)) + data)

    async def ask(self, op_code, data=b""):
        ack, self.next_ack = self.next_ack, self.next_ack + 1
        await self.socket.send(struct.pack(">Bhi", 1, op_code, len(data)) + data + struct.pack(">i", ack))
        while True:
            reply = await self.socket.recv()
            flags, _, length = struct.unpack(">Bhi", reply[:7])
            if flags & 2 and struct.unpack(">i", reply[-5:-1])[0] == ack:
                return reply[-1], reply[7:7 + length]

    async def notice(self, op_code):
        """The next notice with that op-code, skipping the others."""
        while True:
            frame = await asyncio.wait_for(self.socket.recv(), 10)
            flags, received, length = struct.unpack(">Bhi", frame[:7])
            if not flags & 2 and received == op_code:
                return frame[7:7 + length]

    async def exchange_key(self):
        private = rsa.generate_private_key(65537, 1024)
        numbers = private.public_key().public_numbers()
        exponent, modulus = (base64.b64encode(n.to_bytes((n.bit_length() + 7) // 8, "big")).decode()
                             for n in (numbers.e, numbers.n))
        xml = ('<?xml version="1.0" encoding="utf-16"?>\n<RSAParameters xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n'
               f"  <Exponent>{exponent}</Exponent>\n  <Modulus>{modulus}</Modulus>\n</RSAParameters>")
        status, sealed = await self.ask(KEY_REQUEST, xml.encode())
        assert status == SUCCESS
        key_text = private.decrypt(sealed, rsa_padding.PKCS1v15()).decode("utf-16-le")
        self.key = hashlib.pbkdf2_hmac("sha1", key_text.encode(), b"cordonSaltV1a7", 1000, 32)

    async def ask_sealed(self, op_code, **fields):
        if not self.key:
            await self.exchange_key()
        data = struct.pack(">i", len(fields)) + b"".join(text(name) + text(value) for name, value in fields.items())
        padder = padding.PKCS7(128).padder()
        iv = os.urandom(16)
        encryptor = Cipher(algorithms.AES(self.key), modes.CBC(iv)).encryptor()
        plain = padder.update(struct.pack(">i", len(data)) + data) + padder.finalize()
        return await self.ask(op_code, struct.pack("<i", 16) + iv + encryptor.update(plain) + encryptor.finalize())

    async def guest(self):
        assert (await self.ask_sealed(LOG_IN, guest=""))[0] == SUCCESS
        return self

    async def spawn(self, **properties):
        return await self.ask(CLIENTS_SPAWN_REQUEST, text("") + dictionary_field(**properties))

    async def games(self):
        status, payload = await self.ask(FIND_GAMES, dictionary())
        assert status == SUCCESS
        return games(payload)


async def flood_and_broken_frames():
    """Requests whose payloads do not read, while a bystander waits for answers; then frames that do not parse."""
    slowest, answers = 0.0, 0
    async with Peer() as flooder, Peer("127.0.0.9") as bystander:
        async def keep_asking():
            nonlocal slowest, answers
            while True:
                sent = time.monotonic()
                assert await asyncio.wait_for(bystander.ask(CHECK_CONNECTION), 10) == (0, b"Success")
                slowest, answers = max(slowest, time.monotonic() - sent), answers + 1

        usual = []
        for _ in range(20):
            sent = time.monotonic()
            await bystander.ask(CHECK_CONNECTION)
            usual.append(time.monotonic() - sent)
        asking = asyncio.ensure_future(keep_asking())
        started = time.monotonic()
        for _ in range(20000):
            await flooder.socket.send(struct.pack(">Bhi", 0, CLIENTS_SPAWN_REQUEST, 1) + b"\x01")
        assert await flooder.ask(CHECK_CONNECTION) == (0, b"Success"), "a peer whose frames parse is kept"
        flooded = time.monotonic() - started
        while answers < 3:
            await asyncio.sleep(0.01)
        asking.cancel()
        print(f"20000 unreadable requests sent and handled in {flooded:.2f} s; the bystander's slowest answer took "
              f"{slowest * 1000:.0f} ms, against a median of {sorted(usual)[10] * 1000:.0f} ms before the flood")

    async with Peer("127.0.0.10") as breaker:
        try:
            for _ in range(100):
                await breaker.socket.send(b"\x01\x7d\x20\x7f\xff\xff\xff")
            await asyncio.wait_for(breaker.socket.recv(), 10)
            raise AssertionError("a peer that sends nothing but frames that do not parse was kept")
        except websockets.ConnectionClosed:
            pass


async def race_spawns(peers):
    """Three requests against a spawner that may run three games, then a fourth again and again while their processes
    start. The requesters stay connected, as their games would end with them."""
    peers += [await Peer().__aenter__() for _ in range(4)]
    for peer in peers:
        await peer.guest()
    names = ["Hoard", "Rude", "Spare", "Extra"]
    replies = await asyncio.gather(*(peers[index].spawn(nexa_sceneName="Isolated", nexa_roomName=names[index],
                                                        nexa_maxPlayers="4") for index in range(3)))
    assert all(status == SUCCESS for status, _ in replies), replies
    tries, started = [], time.monotonic()
    while time.monotonic() - started < 3:
        tries.append(await peers[3].spawn(nexa_sceneName="Isolated", nexa_roomName=names[3], nexa_maxPlayers="4"))
        if tries[-1][0] == SUCCESS:
            break
        await asyncio.sleep(0.01)
    assert all(reply == (FAILED, BUSY.encode()) for reply in tries), f"a fourth game after {len(tries)} tries"


async def wait_for_rooms(peer, names):
    for _ in range(600):
        found = await peer.games()
        if all(name in found for name in names):
            return found
        await asyncio.sleep(0.1)
    raise AssertionError(f"no rooms {names}: {found}")


async def hoard_accesses(room_id):
    """One connection, then one account over two connections, ask again and again for a 4-seat room and never use
    what they get; two more players behind the same address still find a seat."""
    request = struct.pack(">i", room_id) + text("") + dictionary_field()
    async with Peer() as hoarder:
        await hoarder.guest()
        outcomes = [await hoarder.ask(GET_ROOM_ACCESS, request) for _ in range(5)]
        assert outcomes[0][0] == SUCCESS and all(outcome == outcomes[0] for outcome in outcomes), "one token, one seat"
    async with Peer() as owner:
        assert (await owner.ask_sealed(REGISTER, username="Hoarder", password="pw", email="h@example.org"))[0] == SUCCESS
    first, second = await Peer().__aenter__(), await Peer().__aenter__()
    assert (await first.ask_sealed(LOG_IN, username="Hoarder", password="pw"))[0] == SUCCESS
    assert (await first.ask(GET_ROOM_ACCESS, request))[0] == SUCCESS
    for _ in range(100):
        if (await second.ask_sealed(LOG_IN, username="Hoarder", password="pw"))[0] == SUCCESS:
            break
        await asyncio.sleep(0.1)
    else:
        raise AssertionError("the account's second connection never logged in")
    assert await second.ask(GET_ROOM_ACCESS, request) == (UNAUTHORIZED, ALREADY_REQUESTED), "one account, one seat"
    await first.__aexit__()
    await second.__aexit__()
    for _ in range(2):
        async with Peer() as player:
            await player.guest()
            status, _ = await player.ask(GET_ROOM_ACCESS, request)
            assert status == SUCCESS, "a player behind the same address still finds a seat"


async def report_room(room_id, observer):
    """Five made-up device ids from one address, one account from two addresses, then three more reporters from
    other addresses."""
    replies = []
    for device in range(5):
        async with Peer() as reporter:
            replies.append((await reporter.ask(REPORT_ROOM_NAME, f"made-up-{device}:{room_id}".encode()))[1])
    assert replies == [b"Your report has been successfully submitted."] + [b"You have already reported this room."] * 4, replies
    assert "Rude" in await observer.games(), "one address cannot erase a name"
    async with Peer("127.0.0.6") as owner:
        assert (await owner.ask_sealed(REGISTER, username="Reporter", password="pw", email="r@example.org"))[0] == SUCCESS
    for host, expected in ((6, b"Your report has been successfully submitted."), (7, b"You have already reported this room.")):
        async with Peer(f"127.0.0.{host}") as reporter:
            assert (await reporter.ask_sealed(LOG_IN, username="Reporter", password="pw"))[0] == SUCCESS
            reply = await reporter.ask(REPORT_ROOM_NAME, f"account-{host}:{room_id}".encode())
            assert reply[1] == expected, ("one account counts once", reply)
    for host in range(2, 5):
        async with Peer(f"127.0.0.{host}") as reporter:
            await reporter.ask(REPORT_ROOM_NAME, f"device-{host}:{room_id}".encode())
    found = await observer.games()
    assert "Rude" not in found and str(room_id) in found, found


async def unsafe_names():
    """Names that would reach every other client: controls, escapes, direction overrides."""
    async with Peer() as peer:
        assert await peer.ask_sealed(REGISTER, username="Ev\u202eil", password="pw", email="e@example.org") == (ERROR, b"Invalid Username")
        for name in (b"red\x1b[31m", b"two\nlines", b"c1\xc2\x9b", b"rtl\xe2\x80\xae"):
            assert await peer.ask(PICK_NAME, name) == (FAILED, b"Failed to add user to chat"), name
        assert await peer.ask(PICK_NAME, "Zoë".encode()) == (SUCCESS, b"")
        for channel in (b"news\r\n", b"left\xe2\x81\xa6right"):
            assert await peer.ask(JOIN_CHANNEL, channel) == (FAILED, b"This channel is forbidden"), channel
        async with Peer() as damaged:
            assert await damaged.ask(PICK_NAME, b"bad\xffname") == (SUCCESS, b""), "bytes that are not UTF-8 ..."
            assert await damaged.ask(JOIN_CHANNEL, b"Plaza") == (SUCCESS, b"")
            assert await peer.ask(JOIN_CHANNEL, b"Plaza") == (SUCCESS, b"")
            status, users = await peer.ask(GET_USERS_IN_CHANNEL, b"Plaza")
            assert text("bad?name") in users and b"\xff" not in users, "... reach others as '?'"
    async with Peer() as creator:
        await creator.guest()
        reply = await creator.spawn(nexa_sceneName="Isolated", nexa_roomName="Two\nlines")
        assert reply == (INVALID, b"Invalid request"), reply


async def guess_confirmation_code():
    """The guesser registers someone else's address, has the code mailed there, and guesses."""
    async with Peer() as guesser:
        assert (await guesser.ask_sealed(REGISTER, username="Mallory", password="pw", email="ada@example.org"))[0] == SUCCESS
        assert (await guesser.ask_sealed(LOG_IN, username="Mallory", password="pw"))[0] == SUCCESS
        assert await guesser.ask(REQUEST_CONFIRM_CODE) == (SUCCESS, b"")
        for _ in range(600):
            if os.path.exists("mail"):
                break
            await asyncio.sleep(0.1)
        mail = open("mail").read()
        code = mail[mail.index("<b>") + 3:mail.index("</b>")]
        for guess in range(5):
            assert await guesser.ask(CONFIRM_EMAIL, f"wrong{guess}".encode()) == (ERROR, b"Invalid activation code")
        assert await guesser.ask(CONFIRM_EMAIL, code.encode()) == (ERROR, b"Invalid activation code"), "the code is void"


async def guess_password():
    async with Peer() as owner:
        assert (await owner.ask_sealed(REGISTER, username="Victim", password="right", email="v@example.org"))[0] == SUCCESS
    async with Peer() as guesser:
        for guess in range(5):
            assert await guesser.ask_sealed(LOG_IN, username="victim", password=f"guess{guess}") == (UNAUTHORIZED, b"Invalid Credentials")
    async with Peer() as guesser:
        reply = await guesser.ask_sealed(LOG_IN, username="victim", password="right")
        assert reply == (UNAUTHORIZED, b"Too many failed log-ins. Try again later"), reply


# What one client sets and other clients are shown. Each attack pairs its hostile texts with a plain one that is taken,
# so that a refusal shows the check and not some other rule.
UNSHOWABLE = ["hi\n[System]: Servers are busy", "red\x1b[31m", "nul\x00byte", "rtl\u202eevil"]
INVISIBLE = ["\u200b", "\u200d", "\u2060", "\ufeff", "\u00ad", "\u3164", "\U000e0041", "\ufff9"]


async def lobby(peer, **properties):
    """Creates a lobby with those properties and joins it; its id."""
    status, reply = await peer.ask(CREATE_LOBBY, dictionary(nexa_lobbyFactory="Deathmatch", **properties))
    assert status == SUCCESS, reply
    assert (await peer.ask(JOIN_LOBBY, reply))[0] == SUCCESS
    return struct.unpack(">i", reply)[0]


def pairs(*entries):
    return struct.pack(">i", len(entries)) + b"".join(text(key) + text(value) for key, value in entries)


async def lobby_properties():
    """Controls and direction overrides in any key or value of a lobby's properties, when it is made, after and in
    its members' properties; an invisible lobby name."""
    async with Peer() as creator:
        await creator.guest()
        for bad in UNSHOWABLE:
            for entries in ((("nexa.mapName", bad),), ((bad, "value"),)):
                reply = await creator.ask(CREATE_LOBBY, pairs(("nexa.lobbyFactory", "Deathmatch"), *entries))
                assert reply == (ERROR, b"Lobby registration failed"), (entries, reply)
        for bad in UNSHOWABLE[:1] + INVISIBLE[:1]:
            name = ("nexa.lobbyName", f"Lob{bad}by")
            reply = await creator.ask(CREATE_LOBBY, pairs(("nexa.lobbyFactory", "Deathmatch"), name))
            assert reply == (FAILED, b"Invalid lobby name"), reply
        lobby_id = await lobby(creator, nexa_lobbyName="Plain", nexa_mapName="Island")
        for key, value in (("speed", UNSHOWABLE[1]), ("nexa.lobbyName", UNSHOWABLE[0]), ("nexa.lobbyName", "Pl\u200bain"),
                           (UNSHOWABLE[3], "1x")):
            field = pairs((key, value))
            reply = await creator.ask(SET_LOBBY_PROPERTIES, struct.pack(">ii", lobby_id, len(field)) + field)
            assert reply == (FAILED, f"Failed to set the property: {key}".encode()), (key, value, reply)
        field = pairs(("speed", "3x"))
        assert (await creator.ask(SET_LOBBY_PROPERTIES, struct.pack(">ii", lobby_id, len(field)) + field))[0] == SUCCESS
        for key, value in (("color", UNSHOWABLE[2]), (UNSHOWABLE[0], "red")):
            reply = await creator.ask(SET_MY_LOBBY_PROPERTIES, pairs((key, value)))
            assert reply == (FAILED, f"Failed to set property: {key}".encode()), (key, value, reply)
        assert await creator.ask(SET_MY_LOBBY_PROPERTIES, pairs(("color", "red"))) == (SUCCESS, b"")
        status, listed = await creator.ask(FIND_GAMES, dictionary())
        assert status == SUCCESS and not any(bad.encode() in listed for bad in UNSHOWABLE), "the games list is clean"


async def chat_bodies():
    """Line breaks, escapes, NUL and direction overrides in chat and lobby chat, to a channel and to one user."""
    async with Peer() as sender, Peer() as listener:
        await sender.guest()
        status, account = await listener.ask_sealed(LOG_IN, guest="")
        assert status == SUCCESS
        listener_name = Reader(account).text()
        for peer in (sender, listener):
            assert await peer.ask(JOIN_CHANNEL, b"Texts") == (SUCCESS, b"")

        def packet(kind, receiver, body):
            return bytes([kind]) + text(receiver) + text("") + text(body)

        for bad in UNSHOWABLE:
            for kind, receiver in ((2, "Texts"), (2, ""), (1, listener_name)):
                reply = await sender.ask(CHAT_MESSAGE, packet(kind, receiver, bad))
                assert reply == (NOT_HANDLED, b"Invalid message"), (bad, kind, reply)
        assert await sender.ask(CHAT_MESSAGE, packet(2, "Texts", "plain")) == (SUCCESS, b"")
        line = Reader((await listener.notice(CHAT_MESSAGE))[1:])
        assert [line.text(), line.text(), line.text()][2] == "plain", "the listener got a line that was refused"

        lobby_id = await lobby(sender, nexa_lobbyName="Talk")
        assert (await listener.ask(JOIN_LOBBY, struct.pack(">i", lobby_id)))[0] == SUCCESS
        for bad in UNSHOWABLE:
            await sender.socket.send(struct.pack(">Bhi", 0, LOBBY_SEND_CHAT_MESSAGE, len(bad.encode())) + bad.encode())
        await sender.socket.send(struct.pack(">Bhi", 0, LOBBY_SEND_CHAT_MESSAGE, 5) + b"plain")
        line = Reader(await listener.notice(LOBBY_CHAT_MESSAGE))
        assert [line.text(), line.text()][1] == "plain", "the lobby heard a line that was refused"


async def spawn_request_texts():
    """Controls in any key or value of a request for a game, and an invisible room name, which the games list shows."""
    async with Peer() as creator:
        await creator.guest()
        for bad in UNSHOWABLE:
            for entries in ((("nexa.roomName", "Room"), ("nexa.gameMode", bad)), (("nexa.roomName", "Room"), (bad, "1"))):
                request = pairs(*entries)
                reply = await creator.ask(CLIENTS_SPAWN_REQUEST, text("") + struct.pack(">i", len(request)) + request)
                assert reply == (INVALID, b"Invalid request"), (entries, reply)
        for mark in INVISIBLE:
            reply = await creator.spawn(nexa_roomName=f"Ro{mark}om")
            assert reply == (INVALID, b"Invalid request"), (mark, reply)
        assert (await creator.spawn(nexa_roomName="Room"))[1] != b"Invalid request", "a plain request is taken"


async def look_alike_names():
    """Names that look like another's: invisible characters, and letters that fold to the same ones."""
    async with Peer() as peer:
        assert (await peer.ask_sealed(REGISTER, username="Admin", password="pw", email="admin@example.org"))[0] == SUCCESS
        for number, mark in enumerate(INVISIBLE):
            for name in (f"Admin{mark}", f"Gu{mark}est-7"):
                reply = await peer.ask_sealed(REGISTER, username=name, password="pw", email=f"m{number}@example.org")
                assert reply == (ERROR, b"Invalid Username"), (name, reply)
        reply = await peer.ask_sealed(REGISTER, username="\uff27uest-7", password="pw", email="g@example.org")
        assert reply == (ERROR, b"Invalid Username"), reply
        for name in ("\uff21dmin", "ADMIN", "\u1d2cdmin", "\uff41\uff44\uff4d\uff49\uff4e"):
            reply = await peer.ask_sealed(REGISTER, username=name, password="pw", email=f"{ord(name[0])}@example.org")
            assert reply == (ERROR, b"Username or E-mail is already registered"), (name, reply)
        assert (await peer.ask_sealed(LOG_IN, username="Admin", password="pw"))[0] == SUCCESS, "the first one keeps working"
    async with Peer() as first, Peer() as second:
        assert await first.ask(PICK_NAME, "Zoe".encode()) == (SUCCESS, b"")
        taken = (FAILED, b"There's already a user who has the same username")
        for name in ("Zo\u200be", "\uff3aoe", "ZOE"):
            assert await second.ask(PICK_NAME, name.encode()) == taken, name
        assert await second.ask(PICK_NAME, "Al\u200bice".encode()) == (FAILED, b"Failed to add user to chat")
        assert await first.ask(JOIN_CHANNEL, "Pla\u200bza".encode()) == (FAILED, b"This channel is forbidden")


def written():
    """The lines and bytes of the master's output so far."""
    with open("output.log", "rb") as log:
        data = log.read()
    return data.count(b"\n"), len(data)


async def flooded(name, flood, seconds=5):
    """Runs the flood for that long and tells how much the master wrote meanwhile; gives the lines."""
    lines, size = written()
    started = time.monotonic()
    await flood(started + seconds)
    await asyncio.sleep(0.5)
    elapsed = time.monotonic() - started
    more_lines, more_size = (now - before for now, before in zip(written(), (lines, size)))
    print(f"{name}: the master wrote {more_lines} lines, {more_lines / elapsed:.0f} a second, "
          f"{more_size / elapsed / 1024:.1f} KiB a second, over {elapsed:.1f} s")
    return more_lines


async def spawn_request_flood():
    """Requests for a game in a region that no spawner serves, each of which the master warns about, with the
    region's long name in the warning."""
    region = text("Nowhere" + "-" * 3000)
    async with Peer("127.0.0.20") as flooder:
        await flooder.guest()

        async def flood(until):
            while time.monotonic() < until:
                for _ in range(100):
                    await flooder.tell(CLIENTS_SPAWN_REQUEST, region + dictionary_field(nexa_sceneName="Isolated"))
                assert await flooder.ask(CLIENTS_SPAWN_REQUEST, region + dictionary_field(nexa_sceneName="Isolated")) \
                    == (FAILED, BUSY.encode())

        lines = await flooded("spawn requests for a region without spawners", flood)
    assert lines <= LINES_PER_ADDRESS + 5, f"{lines} lines from one address"


async def reconnect_loop(addresses):
    """Connection after connection, each of which makes the master log as much as it lets one connection."""
    async def from_address(address, until):
        while time.monotonic() < until:
            async with Peer(address) as peer:
                for _ in range(LINES_PER_ADDRESS + 1):
                    await peer.tell(UNHANDLED)
                await peer.ask(CHECK_CONNECTION)

    async def flood(until):
        await asyncio.gather(*(from_address(address, until) for address in addresses))

    return await flooded(f"reconnections from {len(addresses)} addresses", flood)


async def reconnect_loop_from_one_address():
    lines = await reconnect_loop(["127.0.0.30"])
    assert lines <= LINES_PER_ADDRESS + 5, f"{lines} lines from one address"


async def reconnect_loop_from_50_addresses():
    lines = await reconnect_loop([f"127.0.0.{host}" for host in range(2, 52)])
    assert lines <= LINES_PER_MINUTE + 10, f"{lines} lines from 50 addresses"


def refused_mails():
    return len(open("refused").readlines()) if os.path.exists("refused") else 0


async def mail_failure_flood():
    """Reset codes for ten accounts, asked from twenty addresses, while the mail server takes nothing: the master tries
    it at most once in a few seconds, and logs each failure as one line of the asker's."""
    async with Peer("127.0.0.60") as owner:
        for account in range(10):
            assert (await owner.ask_sealed(REGISTER, username=f"Postbox{account}", password="pw",
                                           email=f"post{account}@example.org"))[0] == SUCCESS
    open("refuse", "w").close()
    peers = [await Peer(f"127.0.0.{host}").__aenter__() for host in range(60, 80)]
    tried = refused_mails()

    async def from_peer(peer, until):
        account = 0
        while time.monotonic() < until:
            for _ in range(10):
                await peer.tell(REQUEST_RESET_CODE, f"post{account % 10}@example.org".encode())
                account += 1
            await peer.ask(CHECK_CONNECTION)

    async def flood(until):
        await asyncio.gather(*(from_peer(peer, until) for peer in peers))

    lines = await flooded("reset codes while the mail server fails", flood)
    for peer in peers:
        await peer.__aexit__()
    tries = refused_mails() - tried
    print(f"the mail server was tried {tries} times")
    assert tries <= 5 / MAIL_RETRY_SECONDS + 2, f"the mail server was tried {tries} times in 5 s"
    assert lines <= tries + 5, f"{lines} lines for {tries} tries"


async def ask_and_guess_without_mail():
    """The guesser registers someone else's address and asks for its code while the mail server takes nothing, then
    again once it works: a code whose mail failed opens nothing, and a new code brings no new tries. The guesser never
    sees the mail; the test reads it to play the lucky guess."""
    open("refuse", "w").close()
    await asyncio.sleep(MAIL_RETRY_SECONDS + 1)
    async with Peer("127.0.0.90") as guesser:
        assert (await guesser.ask_sealed(REGISTER, username="Trudy", password="pw", email="bob@example.org"))[0] == SUCCESS
        assert (await guesser.ask_sealed(LOG_IN, username="Trudy", password="pw"))[0] == SUCCESS

        async def mailed_code():
            for _ in range(100):
                if os.path.exists("mail") and "bob@example.org" in open("mail").read():
                    mail = open("mail").read()
                    os.remove("mail")
                    return mail[mail.index("<b>") + 3:mail.index("</b>")]
                await asyncio.sleep(0.1)
            raise AssertionError("no mail")

        if os.path.exists("mail"):
            os.remove("mail")
        await guesser.ask(REQUEST_CONFIRM_CODE)
        assert await guesser.ask(CONFIRM_EMAIL, (await mailed_code()).encode()) == (ERROR, INVALID_CODE), \
            "a code whose mail failed opened the account"

        os.remove("refuse")
        await asyncio.sleep(MAIL_RETRY_SECONDS + 1)
        for guess in range(4):
            assert await guesser.ask(CONFIRM_EMAIL, f"wrong{guess}".encode()) == (ERROR, INVALID_CODE)
        assert await guesser.ask(REQUEST_CONFIRM_CODE) == (SUCCESS, b"")
        assert await guesser.ask(CONFIRM_EMAIL, (await mailed_code()).encode()) == (ERROR, INVALID_CODE), \
            "a new code brought new tries"


async def shared_address_log_in():
    """A player and a guesser behind one address: the guesser sprays other accounts, and the player still gets in at
    his first try, while the guesser is refused."""
    address = "127.0.0.100"
    async with Peer(address) as player:
        assert (await player.ask_sealed(REGISTER, username="Neighbour", password="mine", email="n@example.org"))[0] == SUCCESS
        assert (await player.ask_sealed(LOG_IN, username="Neighbour", password="mine"))[0] == SUCCESS
    async with Peer(address) as guesser:
        for name in range(25):
            await guesser.ask_sealed(LOG_IN, username=f"someone{name}", password="guess")
        assert await guesser.ask_sealed(LOG_IN, username="someone99", password="guess") == (UNAUTHORIZED, TOO_MANY_LOG_INS)
        async with Peer(address) as player:
            reply = await player.ask_sealed(LOG_IN, username="Neighbour", password="mine")
            assert reply[0] == SUCCESS, f"the player was refused: {reply}"
        assert await guesser.ask_sealed(LOG_IN, username="someone98", password="guess") == (UNAUTHORIZED, TOO_MANY_LOG_INS)


async def main():
    """Tries every attack, and tells which got through."""
    through = []
    texts = sys.argv[2:] == ["texts"]

    async def attempt(attack, *arguments):
        try:
            await attack(*arguments)
            print("refused:", attack.__name__)
        except Exception as error:
            through.append(attack.__name__)
            print("GOT THROUGH:", attack.__name__, repr(error))

    if texts:
        for attack in (lobby_properties, chat_bodies, spawn_request_texts, look_alike_names):
            await attempt(attack)
        return not through
    await attempt(flood_and_broken_frames)
    spawners = []
    await attempt(race_spawns, spawners)
    async with Peer("127.0.0.8") as observer:
        rooms = await wait_for_rooms(observer, ["Hoard", "Rude"])
        await attempt(hoard_accesses, rooms["Hoard"][0])
        await attempt(report_room, rooms["Rude"][0], observer)
    for peer in spawners:
        await peer.__aexit__()
    await attempt(unsafe_names)
    await attempt(guess_confirmation_code)
    await attempt(guess_password)
    await attempt(shared_address_log_in)
    await attempt(spawn_request_flood)
    await attempt(mail_failure_flood)
    await attempt(ask_and_guess_without_mail)
    await attempt(reconnect_loop_from_one_address)
    await attempt(reconnect_loop_from_50_addresses)
    return not through


sys.exit(0 if asyncio.run(asyncio.wait_for(main(), 270)) else 1)
