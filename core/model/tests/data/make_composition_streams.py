#!/usr/bin/env python3
"""Writes the composition streams of older program versions used by the composition storage tests.

Every value is big-endian: int32, uint32, int64, uint64, a bool in one byte, every float as an 8-byte
double, a text as a 32-bit byte length and UTF-16 code units. Blocks from version 101 on carry a head
(version, oldest reader, payload length); older data has no heads and the composition starts with
its own version as an int32.

Run from this folder: python3 make_composition_streams.py
"""
import struct


def i32(v): return struct.pack('>i', v)
def u32(v): return struct.pack('>I', v)
def i64(v): return struct.pack('>q', v)
def u64(v): return struct.pack('>Q', v)
def f(v): return struct.pack('>d', v)
def b(v): return struct.pack('>?', v)


def s(text):
    data = text.encode('utf-16-be')
    return u32(len(data)) + data


def block(version, compatible, payload):
    return i32(version) + i32(compatible) + i64(len(payload)) + payload


def cuid(v, library_key=-1, key=1234, salt='salt', time=1600000000000, composition_version=3):
    fields = i32(library_key) + u32(0) + i32(key) + s(salt) + i64(time)
    if v > 100:
        return block(101, 101, fields + u32(composition_version) + b(False))
    if v >= 23:
        return i32(1) + fields + u32(composition_version) + b(False)
    return fields


def zokid(v, num, **identity):
    payload = u64(num) + cuid(v, **identity)
    return block(101, 101, payload) if v > 100 else payload


def list_manager(v):
    return i32(0) if v <= 100 else block(101, 101, i32(0))


def float_list(values):
    return i32(len(values)) + b''.join(f(x) for x in values)


def composition(v, name, library_key=-1, key=1234, typ=0, internal_id=7, location=(0, 0, 0),
                children=(), second_children=(), strong='', private_lib=False, mutable=((), (), ()),
                old_dimensions=(10, 20, 30), rotation=(1, 0, 0, 0), dimensions=(-1, -1, -1), tail=b''):
    library = library_key >= 0
    p = cuid(v, library_key=library_key, key=key)
    if library and v < 110:
        # Older library form: only the composition's own settings.
        if v > 8:
            p += zokid(v, 77, library_key=library_key, key=key)
        if v > 9:
            p += i32(internal_id)
        p += b''.join(f(x) for x in location) + f(1) + f(0) + f(0) + f(0)
        p += i32(0)
        if 20 <= v <= 101:
            p += i32(0)
        if v > 6:
            p += list_manager(v)
        p += i32(typ)
        if v > 1:
            p += b(False)
        if v > 5:
            p += i32(0)
        if v == 18:
            p += b(private_lib)
        else:
            if v > 105:
                p += i32(0)
            if v > 107:
                p += b''.join(f(x) for x in dimensions)
            if v > 108:
                p += b''.join(f(x) for x in rotation)
        p += tail
    else:
        if v > 8:
            p += zokid(v, 77, library_key=library_key, key=key)
        if 10 <= v <= 109:
            p += i32(internal_id)
        p += b''.join(f(x) for x in location) + f(1) + f(0) + f(0) + f(0)
        p += s(name)
        if not library:
            p += i32(0)  # models
        p += i32(len(children)) + b''.join(children)
        if v < 110:
            p += i32(len(second_children)) + b''.join(second_children)
        p += i32(0)  # first symbol
        p += i32(0)  # parameters
        if v > 6:
            p += list_manager(v)
        if not library:
            p += i32(0)  # bonds
        p += i32(typ)
        if v < 108 and typ == 1:
            p += b(True) + b(True) + b(False) + b''.join(f(x) for x in old_dimensions) + f(0) + f(0) + f(0)
        if v > 1:
            p += b(True)  # base
        if v > 5:
            p += i32(0)  # holes
        if v > 11:
            p += i32(0)  # cutting areas
        if v > 12:
            p += b''.join(float_list(m) for m in mutable)
        if v > 16:
            p += s(strong)
        if v == 18:
            p += b(private_lib)
        if v > 102:
            p += i32(0)  # second symbol
        if v == 104:
            p += f(9) + f(9) + f(9) + f(9)
        if 106 <= v <= 109:
            p += i32(0)  # version pack
        if v > 106:
            p += b''.join(f(x) for x in rotation)
        if v > 107:
            p += b''.join(f(x) for x in dimensions)
        p += tail
    if v > 100:
        return block(v, v, p)
    return i32(v) + p


def box_block(x, y, z, box_type, version=110):
    return block(version, version, f(x) + f(y) + f(z) + i32(box_type))


STREAMS = {
    'composition_v5.bin': composition(5, 'old five', location=(1, 2, 3),
                                      children=[composition(5, 'first')],
                                      second_children=[composition(5, 'second')]),
    'composition_v18.bin': composition(18, 'eighteen', strong='K1', private_lib=True,
                                       mutable=((1, 2), (), (3, 4))),
    'composition_v104.bin': composition(104, 'one hundred four', children=[composition(104, 'child')]),
    'composition_v107.bin': composition(107, 'resizable', typ=1, old_dimensions=(10, 20, 30),
                                        rotation=(0.7071067811865476, 0, 0, 0.7071067811865476)),
    'composition_library_v105.bin': composition(
        105, 'holder', children=[composition(105, 'library part', library_key=4, tail=i32(123456)),
                                 composition(105, 'sibling')]),
    'composition_library_box_v110.bin': composition(
        110, 'holder', children=[composition(110, 'library box', library_key=3, typ=2, dimensions=(40, 50, 60))
                                 + box_block(40, 50, 60, 1),
                                 composition(110, 'sibling')]),
    # Before 110 a library composition kept only its own settings, but a library box was followed by its
    # box block all the same.
    'composition_library_box_v109.bin': composition(
        109, 'holder', children=[composition(109, 'library box', library_key=3, typ=2, dimensions=(40, 50, 60))
                                 + box_block(40, 50, 60, 1, version=109),
                                 composition(109, 'sibling')]),
}

if __name__ == '__main__':
    for name, data in STREAMS.items():
        with open(name, 'wb') as out:
            out.write(data)
