#!/usr/bin/env python3
"""Writes the project streams of older program versions used by the project storage tests.

A project stream is the body of a project container. From version 101 on it is a block with a head
(version, oldest reader, payload length); older streams have no heads and their version is the one
of the container. The compositions inside come from make_composition_streams.py.

Run from this folder: python3 make_project_streams.py
"""
import struct

from make_composition_streams import b, block, composition, f, i32, i64, s, u32, zokid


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


# --- sheets -------------------------------------------------------------------------------------------
# A sheet body: before version 101 a bare int32 version and the fields; from 101 on a block (the current
# writer: version 104, oldest reader 102). Component records are the int32 type, the component's body
# (a block of version 110, oldest reader 107, from 101 on; bare fields before) and the sheet's
# reference data (a group's member positions; then the clone positions when the version is above 16).

def rgb(r, g, bl, a=255):
    """A QColor as the data stream writes it: colour model 1 (RGB), alpha, red, green, blue, padding (uint16)."""
    return i8(1) + struct.pack('>HHHHH', a * 257, r * 257, g * 257, bl * 257, 0)


def common_data(v, x=0.0, y=0.0, angle=0.0, scale=1.0, depth=0.0, line_width=1.0, blocked=False,
                color=(0, 0, 0), cloned=False):
    """The common component data: position in millimetres, angle, scale, depth, line width (doubles),
    the blocked flag, the colour (version above 12) and the cloned flag (version above 14)."""
    data = f(x) + f(y) + f(angle) + f(scale) + f(depth) + f(line_width) + b(blocked)
    if v > 12:
        data += rgb(*color)
    if v > 14:
        data += b(cloned)
    return data


def component_body(v, payload):
    return block(110, 107, payload) if v > 100 else payload


def clone_list(v, clones):
    return i32(len(clones)) + b''.join(i32(c) for c in clones) if v > 16 else b''


def group_record(v, members=(), clones=(), **common):
    """A group: its body holds only the common data; the sheet adds the member and clone positions."""
    return (i32(11) + component_body(v, common_data(v, **common)) + i32(len(members)) +
            b''.join(i32(m) for m in members) + clone_list(v, clones))


def paper_record(v):
    """A paper record (type 0): an empty body; the reader drops it and reads nothing after it."""
    return i32(0) + (block(110, 107, b'') if v > 100 else b'')


def unknown_record(code, payload):
    """A record of a kind this reader does not know, inside its block."""
    return i32(code) + block(110, 107, payload)


def composition_path(v, number, ids):
    fields = zokid(v, number) + i32(len(ids)) + b''.join(i32(x) for x in ids)
    return block(101, 101, fields) if v > 100 else fields


def sheet(v, name='', typ=0, paper_format=0, pages=1, orientation=0, records=(), flag=False, published=False,
          paths=(), address='', edition=False, catalogue='', saved_address=''):
    p = b''
    if v > 8:
        p += s(name)
    p += i32(typ) + i32(paper_format)
    if v > 14:
        p += i32(pages) + i32(orientation)
    p += i32(len(records)) + b''.join(records)
    p += b(flag)
    if v > 9:
        p += i32(0)  # sheet parameters
    if v > 13:
        p += b(published)
    if v > 19:
        p += i32(len(paths)) + b''.join(paths)
    if v > 102:
        p += s(address)
    if v > 103:
        p += b(edition) + s(catalogue) + s(saved_address)
    if v > 100:
        return block(v, 102, p)
    return i32(v) + p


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
                                       sheets=[sheet(104, 'sheet payload', paper_format=1)]),
    # Sheets of every version that changed the body. Positions in millimetres.
    'sheet_v8.bin': sheet(8, records=[group_record(8, members=[1], x=10.0, y=20.0),
                                      group_record(8, x=30.0, y=40.0, scale=2.0)]),
    'sheet_v9.bin': sheet(9, 'nine', paper_format=1, records=[group_record(9, x=5.0, y=6.0), paper_record(9)]),
    'sheet_v14.bin': sheet(14, 'fourteen', paper_format=2, published=True,
                           records=[group_record(14, x=1.0, y=2.0, color=(200, 10, 20))]),
    'sheet_v16.bin': sheet(16, 'sixteen', pages=3, orientation=1,
                           records=[group_record(16, members=[1], x=10.0, y=10.0, cloned=True),
                                    group_record(16, x=10.0, y=200.0, cloned=True)]),
    'sheet_v19.bin': sheet(19, 'nineteen', pages=2,
                           records=[group_record(19, clones=[1], x=10.0, y=10.0, cloned=True),
                                    group_record(19, clones=[0], x=10.0, y=320.0, cloned=True)]),
    'sheet_v24.bin': sheet(24, 'twenty-four', pages=2, published=True,
                           records=[paper_record(24), group_record(24, members=[2], x=7.0, y=8.0),
                                    group_record(24, x=9.0, y=10.0)],
                           paths=[composition_path(24, 5, [1, 2]), composition_path(24, 6, [])]),
    'sheet_v102.bin': sheet(102, 'one hundred two', pages=2, orientation=1, published=True,
                            records=[group_record(102, members=[2], clones=[3], x=10.0, y=10.0, cloned=True),
                                     unknown_record(42, s('a kind of a newer program') + i64(7)),
                                     group_record(102, x=50.0, y=60.0, depth=0.5),
                                     group_record(102, clones=[0], x=10.0, y=230.0, cloned=True)],
                            paths=[composition_path(102, 9, [3])]),
    'sheet_v103.bin': sheet(103, 'one hundred three', paper_format=3, address='https://example.invalid/s/7',
                            records=[group_record(103, x=3.0, y=4.0, angle=90.0)]),
    'sheet_v104_edition.bin': sheet(104, 'edition', address='https://example.invalid/s/8', edition=True,
                                    catalogue='K-7', saved_address='https://example.invalid/s/1'),
    'sheet_v104_no_catalogue.bin': sheet(104, 'no catalogue', edition=True, catalogue='',
                                         saved_address='https://example.invalid/s/1'),
}

if __name__ == '__main__':
    for name, data in STREAMS.items():
        with open(name, 'wb') as out:
            out.write(data)
