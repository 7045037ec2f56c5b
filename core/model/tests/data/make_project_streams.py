#!/usr/bin/env python3
"""Writes the project streams of older program versions used by the project storage tests.

A project stream is the body of a project container. From version 101 on it is a block with a head
(version, oldest reader, payload length); older streams have no heads and their version is the one
of the container. The compositions inside come from make_composition_streams.py.

Run from this folder: python3 make_project_streams.py
"""
import struct

from make_composition_streams import b, block, composition, i32, i64, s, u32, zokid


def i8(v): return struct.pack('>b', v)


def pguid(v, created=1600000000000, random_number=4242):
    fields = i64(created) + i64(5) + i32(6) + i8(7) + i32(random_number)
    if v <= 100:
        return fields
    if v < 107:
        return block(101, 101, fields)
    # The current identity also stores its uuid (as QUuid streams it: 32-, 16-, 16-bit, 8 bytes).
    uuid = u32(0x12345678) + struct.pack('>HH', 0x9abc, 0xdef0) + bytes(range(1, 9))
    return block(102, 101, fields + uuid)


def legacy_table(rows):
    return u32(len(rows)) + b''.join(u32(len(r)) + b''.join(i32(x) for x in r) for r in rows)


def numbered(data, v, numbers):
    """The composition bytes with the successive identities numbered 77 renumbered in order."""
    for n in numbers:
        old, new = zokid(v, 77), zokid(v, n)
        assert old in data
        data = data.replace(old, new, 1)
    return data


def stored_composition(project_version, name, own_number, **kw):
    """A composition as a project of the version stores it (see Project::compositionVersionFor)."""
    if project_version > 100:
        v = min(project_version, 107)
    elif project_version >= 7:
        v = project_version
    else:
        v = 2
    data = composition(v, name, **kw)
    if v <= 2:
        data = data[4:]  # such compositions carry no version of their own
    if v > 8:
        data = numbered(data, v, [own_number])
    return data


def opaque_block(version, payload):
    """A block that the project carries without reading it (schemes and sheets)."""
    return block(version, version, payload)


def scheme_record(name, line_type=0, sections=None):
    """A scheme record of the current version (102): its name, the six sections (node, element, wire,
    label, block and group entries; empty unless given as bytes that start with their count) and the
    line type."""
    sections = sections or [i32(0)] * 6
    return block(102, 101, s(name) + b''.join(sections) + i32(line_type))


def project(v, name, lists=((), ()), objects=(), schemes=(), sheets=(), front=False, provider='',
            table=(), second_table=None):
    p = pguid(v) + s(name)
    if 24 <= v <= 105:
        p += legacy_table(table)
    if v >= 107:
        p += i32(len(objects))
        for transparent, visible, body in objects:
            p += i32(1) + b(transparent) + b(visible) + body
    elif v == 106:
        p += i32(len(objects))
        for transparent, visible, body in objects:
            p += b(transparent) + b(visible) + body
    else:
        for entries in lists:
            p += i32(len(entries))
            for number, transparent, visible, body in entries:
                if v >= 10:
                    p += zokid(v, number)
                if v >= 5:
                    p += b(transparent) + b(visible)
                p += body
    p += i32(len(schemes)) + b''.join(schemes)
    if v >= 3:
        p += i32(len(sheets)) + b''.join(sheets)
    if v >= 9:
        p += i32(0)  # export definitions
    if v >= 11:
        p += b(front)
    if v >= 18:
        p += i32(0)  # parameters
    if v >= 25:
        p += i32(0)  # valuations
    if v >= 102:
        p += s(provider)
    if v in (103, 104):
        p += legacy_table(second_table or ())
    if v > 100:
        # The current writer names itself the oldest reader; older ones named 101.
        return block(v, v if v >= 107 else 101, p)
    return p


STREAMS = {
    'project_v2.bin': project(2, 'two', lists=(
        [(0, False, True, stored_composition(2, 'old one', 0))], [])),
    'project_v8.bin': project(8, 'eight', lists=(
        [(0, True, False, stored_composition(8, 'eight a', 0))],
        [(0, False, True, stored_composition(8, 'eight b', 0))])),
    'project_v17.bin': project(17, 'seventeen', front=True, lists=(
        [(3, False, True, stored_composition(17, 'seventeen a', 0))], [])),
    'project_v101.bin': project(101, 'one hundred one', table=[[1]], lists=(
        [(4, False, True, stored_composition(101, 'hundred one', 4))], [])),
    'project_v104.bin': project(104, 'one hundred four', table=[[1, 2]], second_table=[[3], [4, 5]],
                                provider='7', lists=([], [])),
    'project_v105.bin': project(105, 'one hundred five', table=[[9, 8, 7]], provider='3', lists=(
        [(5, False, True, stored_composition(105, 'without own id', 0))],
        [(6, False, True, stored_composition(105, 'with own id', 12))])),
    'project_v106.bin': project(106, 'one hundred six', provider='11', objects=[
        (False, False, stored_composition(106, 'hidden', 20)),
        (True, True, stored_composition(106, 'transparent', 21))]),
    'project_v107_blocks.bin': project(107, 'blocks', provider='5', front=True,
                                       schemes=[scheme_record('scheme one', line_type=1)],
                                       sheets=[opaque_block(110, s('sheet payload') + i64(99))]),
}

if __name__ == '__main__':
    for name, data in STREAMS.items():
        with open(name, 'wb') as out:
            out.write(data)
