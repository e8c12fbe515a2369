"""A client of the master that shares no code with it. Usage: independent_client.py PORT {log-in|abuse|large-key|lobby-start LOBBY}"""

import asyncio
import base64
import hashlib
import os
import random
import struct
import sys

import websockets
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.asymmetric import padding as rsa_padding, rsa
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

PORT = int(sys.argv[1])
URL = f"ws://127.0.0.1:{PORT}/w"
SUCCESS, ERROR, FAILED = 1, 3, 6
CHECK_CONNECTION, KEY_REQUEST, LOG_IN, REGISTER, PICK_NAME = 2, 32001, 32024, 32025, 32032
JOIN_LOBBY, SET_READY, START_GAME, LOBBY_CHAT, LOBBY_STATE = 32041, 32047, 32048, 32049, 32055


def frame(op_code, data, ack=1):
    return struct.pack(">Bhi", 1, op_code, len(data)) + data + struct.pack(">i", ack)


def text(value):
    return struct.pack(">h", len(value.encode())) + value.encode()


async def ask(socket, op_code, data=b"", notices=None):
    """Notices that come before the answer go to `notices`, where one is given."""
    await socket.send(frame(op_code, data, 7))
    while True:
        reply = await socket.recv()
        flags, answered, length = struct.unpack(">Bhi", reply[:7])
        if notices is None or flags != 0:
            break
        notices.append((answered, reply[7:7 + length]))
    ack, status = struct.unpack(">iB", reply[7 + length:])
    assert (flags, answered, ack) == (2, op_code, 7), reply
    return status, reply[7:7 + length]


async def notice(socket, op_code, notices):
    while not any(code == op_code for code, _ in notices):
        message = await socket.recv()
        flags, code, length = struct.unpack(">Bhi", message[:7])
        assert flags == 0, message
        notices.append((code, message[7:7 + length]))
    return next(body for code, body in notices if code == op_code)


def public_key_text(exponent, modulus):
    exponent, modulus = (base64.b64encode(n.to_bytes((n.bit_length() + 7) // 8, "big")).decode() for n in (exponent, modulus))
    return ('<?xml version="1.0" encoding="utf-16"?>\n<RSAParameters xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n'
            f"  <Exponent>{exponent}</Exponent>\n  <Modulus>{modulus}</Modulus>\n</RSAParameters>").encode()


async def exchange_key(socket):
    private = rsa.generate_private_key(65537, 1024)
    numbers = private.public_key().public_numbers()
    status, sealed = await ask(socket, KEY_REQUEST, public_key_text(numbers.e, numbers.n))
    assert status == SUCCESS
    key_text = private.decrypt(sealed, rsa_padding.PKCS1v15()).decode("utf-16-le")
    assert len(key_text) == 8, key_text
    return hashlib.pbkdf2_hmac("sha1", key_text.encode(), b"cordonSaltV1a7", 1000, 32)


def encrypt(key, **fields):
    data = struct.pack(">i", len(fields)) + b"".join(text(name) + text(value) for name, value in fields.items())
    padder = padding.PKCS7(128).padder()
    iv = os.urandom(16)
    encryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    plain = padder.update(struct.pack(">i", len(data)) + data) + padder.finalize()
    return struct.pack("<i", 16) + iv + encryptor.update(plain) + encryptor.finalize()


async def log_in():
    async with websockets.connect(URL) as socket:
        key = await exchange_key(socket)
        assert await ask(socket, REGISTER, encrypt(key, username="Python", password="pw", email="p@y.org")) == (SUCCESS, b"")
        reply = await ask(socket, LOG_IN, encrypt(key, username="python", password="pw"))
        assert reply == (SUCCESS, text("Python") + bytes(6)), reply


async def send_large_keys():
    """A key beyond the master's limits is refused with an answer, and the connection goes on."""
    async with websockets.connect(URL) as socket:
        for exponent, modulus in ((65537, (1 << 4104) - 1), (1 << 32 | 1, (1 << 1023) | 1)):
            assert await ask(socket, KEY_REQUEST, public_key_text(exponent, modulus)) == (ERROR, b"Internal Server Error")
        assert await ask(socket, CHECK_CONNECTION) == (0, b"Success")
        await exchange_key(socket)


async def start_lobby():
    """Two guests in a lobby whose scene no spawner may start: its master asks for the start, and both hear why not."""
    lobby = struct.pack(">i", int(sys.argv[3]))
    async with websockets.connect(URL) as leader, websockets.connect(URL) as member:
        heard = {leader: [], member: []}
        for socket in (leader, member):
            key = await exchange_key(socket)
            assert (await ask(socket, LOG_IN, encrypt(key, guest=""), heard[socket]))[0] == SUCCESS
            assert (await ask(socket, JOIN_LOBBY, lobby, heard[socket]))[0] == SUCCESS
        assert await ask(member, SET_READY, struct.pack(">i", 1), heard[member]) == (SUCCESS, b"")
        assert await ask(leader, START_GAME, b"", heard[leader]) == (FAILED, b"Failed starting the game")
        for socket in (leader, member):
            assert await notice(socket, LOBBY_CHAT, heard[socket]) == text("System") + text("Servers are busy") + b"\x01"
            assert await ask(socket, CHECK_CONNECTION, b"", heard[socket]) == (0, b"Success")
            assert all(code != LOBBY_STATE for code, _ in heard[socket]), "the lobby stays in its preparations"


async def send_garbage():
    dice = random.Random(1)
    async with websockets.connect(URL, max_queue=None) as socket:
        for op_code in [*range(4), *range(32000, 32072)] * 8:
            whole = frame(op_code, dice.choice([dice.randbytes(dice.randrange(40)), bytes(dice.randrange(40)), b"\x7f\xff\xff\xff" * 4]))
            await socket.send(whole)
        await socket.send(frame(CHECK_CONNECTION, b"", -5))
        while not (await socket.recv()).endswith(b"Success" + struct.pack(">iB", -5, 0)):
            pass


async def send_broken_frames():
    """Frames that do not parse: the master hangs up after a few."""
    dice = random.Random(2)
    async with websockets.connect(URL, max_queue=None) as socket:
        try:
            for _ in range(1000):
                whole = frame(PICK_NAME, dice.randbytes(dice.randrange(1, 40)))
                await socket.send(dice.choice([whole[:dice.randrange(len(whole))], b"\x01\x7d\x20\x7f\xff\xff\xff"]))
                await asyncio.sleep(0.001)
            await socket.recv()
        except websockets.ConnectionClosed:
            return
    raise AssertionError("a peer that sent nothing but broken frames was kept")


async def send_oversized():
    try:
        async with websockets.connect(URL) as socket:
            await ask(socket, CHECK_CONNECTION, bytes(2 << 20))
    except websockets.ConnectionClosed:
        return
    raise AssertionError("an oversized message was answered")


async def never_read():
    """Each refusal repeats the long name, so the master's queue for this connection grows fast."""
    socket = await websockets.connect(URL, ping_interval=None)
    await ask(socket, PICK_NAME, b"n" * 30000)
    socket.transport.pause_reading()
    try:
        while True:
            await socket.send(frame(PICK_NAME, b"again"))
            await asyncio.sleep(0.001)
    except websockets.ConnectionClosed:
        pass


async def never_shake_hands():
    reader, writer = await asyncio.open_connection("127.0.0.1", PORT)
    writer.write(b"GET /w HTTP/1.1\r\n")
    assert await reader.read() == b""


async def abuse():
    async with websockets.connect(URL) as bystander:
        attacks = asyncio.gather(send_garbage(), send_broken_frames(), send_oversized(), never_read(), never_shake_hands())
        while not attacks.done():
            assert await ask(bystander, CHECK_CONNECTION) == (0, b"Success")
        await attacks


asyncio.run(asyncio.wait_for({"log-in": log_in, "abuse": abuse, "large-key": send_large_keys, "lobby-start": start_lobby}[sys.argv[2]](), 120))
