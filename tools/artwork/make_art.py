#!/usr/bin/env python3
"""Writes Worvel's artwork: the shared background, the window icon, the hub
button pictures, the two mouse pointers and the music player's transport
pictures.

Every picture is drawn here as plain SVG (paths, basic shapes, gradients and
opacity only) so that Qt's SVG Tiny renderer shows the same thing as the
rasteriser. Letters are drawn as strokes rather than text, so no picture
depends on the fonts of the machine that shows it.

    python3 tools/artwork/make_art.py             # SVGs, PNGs and JPEGs
    python3 tools/artwork/make_art.py --svg-only  # SVGs only, no tools needed

Raster output needs rsvg-convert (librsvg2-bin) and ImageMagick's convert
(imagemagick); set RSVG_CONVERT or IM_CONVERT to use other paths.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART_DIR = os.path.join(ROOT, "src", "common", "art")
DATA_DIR = os.path.join(ROOT, "data")

# One palette for everything, so the program reads as one product.
NAVY = "#2C4A6E"      # outlines and ink
TEAL = "#2E9488"      # main accent
TEAL_LIGHT = "#A9DCD3"
AMBER = "#F2A93B"     # warm accent
CREAM = "#FFF8E9"     # paper
SKY = "#D5E8F6"
WHITE = "#FFFFFF"


def f(v):
    """Short, stable number text: the files diff cleanly between runs."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(w, h, body, vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
        ' width="%s" height="%s" viewBox="0 0 %s %s">\n%s</svg>\n'
        % (f(w), f(h), f(vw), f(vh), body)
    )


def path(d, stroke=None, width=None, fill="none", opacity=None, extra=""):
    a = ['d="%s"' % d, 'fill="%s"' % fill]
    if stroke:
        a.append('stroke="%s"' % stroke)
        a.append('stroke-width="%s"' % f(width or 1))
        a.append('stroke-linecap="round" stroke-linejoin="round"')
    if opacity is not None:
        a.append('opacity="%s"' % f(opacity))
    if extra:
        a.append(extra)
    return "<path %s/>\n" % " ".join(a)


def pts(*p):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in p)


# ---------------------------------------------------------------------------
# Letters drawn as strokes inside a box (x, y, size); used both for the faint
# line art of the background and for the icons.

def glyph_A(x, y, s):
    return ("M%s L%s L%s M%s L%s" % (
        pts((x + 0.1 * s, y + s)), pts((x + 0.5 * s, y)), pts((x + 0.9 * s, y + s)),
        pts((x + 0.25 * s, y + 0.64 * s)), pts((x + 0.75 * s, y + 0.64 * s))))


def glyph_wen(x, y, s):
    """文: dot, cross stroke, and the two sweeping strokes that cross."""
    return (
        "M%s L%s " % (pts((x + 0.47 * s, y)), pts((x + 0.55 * s, y + 0.16 * s))) +
        "M%s L%s " % (pts((x + 0.05 * s, y + 0.28 * s)), pts((x + 0.95 * s, y + 0.28 * s))) +
        "M%s Q%s %s " % (pts((x + 0.74 * s, y + 0.3 * s)), pts((x + 0.6 * s, y + 0.82 * s)),
                         pts((x + 0.06 * s, y + s))) +
        "M%s Q%s %s" % (pts((x + 0.26 * s, y + 0.3 * s)), pts((x + 0.4 * s, y + 0.82 * s)),
                        pts((x + 0.96 * s, y + s))))


def glyph_zi(x, y, s):
    """字: the roof, then 子 below it."""
    return (
        "M%s L%s " % (pts((x + 0.48 * s, y)), pts((x + 0.54 * s, y + 0.1 * s))) +
        "M%s L%s L%s L%s " % (pts((x + 0.1 * s, y + 0.3 * s)), pts((x + 0.1 * s, y + 0.18 * s)),
                              pts((x + 0.9 * s, y + 0.18 * s)), pts((x + 0.86 * s, y + 0.3 * s))) +
        "M%s L%s L%s " % (pts((x + 0.26 * s, y + 0.38 * s)), pts((x + 0.7 * s, y + 0.38 * s)),
                          pts((x + 0.52 * s, y + 0.52 * s))) +
        "M%s L%s Q%s %s " % (pts((x + 0.52 * s, y + 0.52 * s)), pts((x + 0.52 * s, y + 0.94 * s)),
                             pts((x + 0.52 * s, y + s)), pts((x + 0.4 * s, y + 0.96 * s))) +
        "M%s L%s" % (pts((x + 0.05 * s, y + 0.66 * s)), pts((x + 0.95 * s, y + 0.66 * s))))


def glyph_zhong(x, y, s):
    """中."""
    return (
        "M%s L%s L%s L%s Z " % (pts((x + 0.12 * s, y + 0.26 * s)), pts((x + 0.88 * s, y + 0.26 * s)),
                                pts((x + 0.88 * s, y + 0.68 * s)), pts((x + 0.12 * s, y + 0.68 * s))) +
        "M%s L%s" % (pts((x + 0.5 * s, y)), pts((x + 0.5 * s, y + s))))


def glyph_a(x, y, s):
    """Lower-case a: a bowl and a stem, in the lower two thirds of the box."""
    r = 0.22 * s
    cx, cy = x + 0.42 * s, y + s - r
    return ("M%s A%s %s 0 1 0 %s A%s %s 0 1 0 %s " % (
        pts((cx + r, cy)), f(r), f(r), pts((cx - r, cy)), f(r), f(r), pts((cx + r, cy))) +
        "M%s Q%s %s L%s" % (pts((x + 0.2 * s, y + 0.42 * s)), pts((x + 0.64 * s, y + 0.22 * s)),
                            pts((x + 0.64 * s, y + 0.56 * s)), pts((x + 0.66 * s, y + s))))


def glyph_b(x, y, s):
    r = 0.24 * s
    cx, cy = x + 0.5 * s, y + s - r
    return ("M%s L%s " % (pts((x + 0.26 * s, y)), pts((x + 0.26 * s, y + s))) +
            "M%s A%s %s 0 1 1 %s A%s %s 0 1 1 %s" % (
                pts((cx - r, cy)), f(r), f(r), pts((cx + r, cy)), f(r), f(r), pts((cx - r, cy))))


def glyph_c(x, y, s):
    r = 0.26 * s
    cx, cy = x + 0.5 * s, y + s - r
    a0, a1 = math.radians(-45), math.radians(45)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    return "M%s A%s %s 0 1 0 %s" % (pts(p0), f(r), f(r), pts(p1))


# ---------------------------------------------------------------------------
# Background: pale sky over warm paper, an open book with letters drifting up
# from it, and low waves. Everything is faint so that pure blue and magenta
# text reads anywhere on it; the top band and the right third stay emptiest
# because the hub's buttons and clock sit there.

def quad(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
            u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def book_page(cx, top, bottom, side, half, lift, sag):
    """One page of an open book seen from the front, as its top curve, outer
    corner and bottom curve."""
    ox = cx + side * half
    top_curve = ((cx, top), (cx + side * half * 0.42, top - lift), (ox, top - lift * 0.45))
    bottom_curve = ((ox, bottom - sag * 0.45), (cx + side * half * 0.42, bottom - sag), (cx, bottom))
    return top_curve, bottom_curve


def page_path(top_curve, bottom_curve):
    return "M%s Q%s %s L%s Q%s %s Z" % (
        pts(top_curve[0]), pts(top_curve[1]), pts(top_curve[2]),
        pts(bottom_curve[0]), pts(bottom_curve[1]), pts(bottom_curve[2]))


def follow(curve, t0, t1, dx, dy, n=14):
    """A polyline along part of a curve, shifted: lines of print on a page."""
    out = []
    for i in range(n + 1):
        x, y = quad(*curve, t0 + (t1 - t0) * i / n)
        out.append((x + dx, y + dy))
    return "M" + " L".join(pts(p) for p in out)


def background():
    W, H = 900, 600
    b = []
    b.append(
        '<defs>\n'
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="600" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#EAF3FB"/>\n'
        '<stop offset="0.45" stop-color="#F5F8F8"/>\n'
        '<stop offset="1" stop-color="#FBF5E8"/>\n'
        '</linearGradient>\n'
        '<radialGradient id="glow" cx="430" cy="330" r="430" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.75"/>\n'
        '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>\n'
        '</radialGradient>\n'
        '<linearGradient id="wave1" x1="0" y1="500" x2="0" y2="600" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#CFE6EE"/>\n'
        '<stop offset="1" stop-color="#E4F1F2"/>\n'
        '</linearGradient>\n'
        '<linearGradient id="wave2" x1="0" y1="530" x2="0" y2="600" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#C3E2DA"/>\n'
        '<stop offset="1" stop-color="#E3F1EC"/>\n'
        '</linearGradient>\n'
        '</defs>\n')
    b.append('<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>\n' % (W, H))
    b.append('<rect x="0" y="0" width="%d" height="%d" fill="url(#glow)"/>\n' % (W, H))

    # Waves: two soft bands with a thin line on each crest.
    def wave(y, amp, phase, length):
        d = "M0,%s" % f(y + amp * math.sin(phase))
        n = 36
        for i in range(1, n + 1):
            x = W * i / n
            d += " L%s" % pts((x, y + amp * math.sin(phase + 2 * math.pi * x / length)))
        return d

    crest1 = wave(548, 7, 0.6, 420)
    crest2 = wave(570, 6, 2.2, 330)
    b.append(path(crest1 + " L900,600 L0,600 Z", fill="url(#wave1)", opacity=0.8))
    b.append(path(crest1, stroke="#8CC0D2", width=1.4, opacity=0.55))
    b.append(path(crest2 + " L900,600 L0,600 Z", fill="url(#wave2)", opacity=0.75))
    b.append(path(crest2, stroke="#86C3B4", width=1.2, opacity=0.5))
    b.append(path(wave(588, 4, 4.0, 260), stroke="#9CCFC2", width=1, opacity=0.45))

    # The open book, resting just above the waves.
    ink = "#5F82AA"
    cx, top, bottom, half, lift, sag = 450, 410, 522, 172, 26, 14
    for side in (-1, 1):
        # cover, a little larger than the pages, then the page edges below
        tc, bc = book_page(cx, top + 10, bottom + 12, side, half + 12, lift, sag)
        b.append(path(page_path(tc, bc), fill="#CFE6E1", opacity=0.55))
        b.append(path(page_path(tc, bc), stroke=ink, width=1.4, opacity=0.3))
        tc, bc = book_page(cx, top, bottom, side, half, lift, sag)
        for k in (4, 8):
            b.append(path(follow(bc, 0.0, 0.97, side * k * 0.3, k * 0.8), stroke=ink, width=1,
                          opacity=0.25))
        b.append(path(page_path(tc, bc), fill="#FFFFFF", opacity=0.8))
        b.append(path(page_path(tc, bc), stroke=ink, width=1.8, opacity=0.4))
        for i in range(5):
            # t runs from the spine outwards; a paragraph ends on line 4 and
            # the next one starts indented, on the side where reading starts
            near, far = 0.1, 0.86
            if i == 3:
                near, far = (0.1, 0.58) if side > 0 else (0.4, 0.86)
            if i == 4:
                near, far = (0.3, 0.86) if side > 0 else (0.1, 0.66)
            t0, t1 = near, far
            b.append(path(follow(tc, t0, t1, 0, 24 + 15 * i), stroke="#7D9CC0", width=2.2,
                          opacity=0.26))
    b.append(path("M%s L%s" % (pts((cx, top)), pts((cx, bottom))), stroke=ink, width=1.4, opacity=0.35))

    # Letters drifting up out of the book, fading as they rise.
    drift = [
        (glyph_A, 368, 318, 44, TEAL, 0.26),
        (glyph_wen, 492, 300, 48, "#C9822A", 0.24),
        (glyph_a, 424, 236, 34, "#5F82AA", 0.2),
        (glyph_zi, 318, 222, 34, "#5F82AA", 0.16),
        (glyph_b, 548, 200, 32, TEAL, 0.15),
    ]
    for g, x, y, s, col, op in drift:
        b.append(path(g(x, y, s), stroke=col, width=max(2.2, s / 14), opacity=op))

    # A few larger, fainter letters out in the open paper.
    far = [
        (glyph_A, 70, 150, 120, "#6E93BA", 0.09),
        (glyph_wen, 720, 300, 118, "#C9822A", 0.09),
        (glyph_c, 210, 300, 60, TEAL, 0.1),
        (glyph_zhong, 640, 150, 62, "#6E93BA", 0.07),
    ]
    for g, x, y, s, col, op in far:
        b.append(path(g(x, y, s), stroke=col, width=s / 13, opacity=op))

    # A dotted trail from the book up to a small paper plane: where reading
    # leads. It stops well below the hub's clock area.
    trail = "M%s C%s %s %s" % (pts((640, 384)), pts((716, 372)), pts((764, 320)), pts((798, 240)))
    b.append(path(trail, stroke="#7FA3C8", width=2, opacity=0.28,
                  extra='stroke-dasharray="2,9"'))
    px, py = 806, 224
    plane = ("M%s L%s L%s L%s Z" % (pts((px - 16, py + 12)), pts((px + 18, py - 14)),
                                    pts((px + 4, py + 18)), pts((px - 2, py + 8))))
    b.append(path(plane, fill="#FFFFFF", opacity=0.6))
    b.append(path(plane + " M%s L%s" % (pts((px - 2, py + 8)), pts((px + 18, py - 14))),
                  stroke="#5F82AA", width=1.6, opacity=0.4))

    return svg(W, H, "".join(b))


# ---------------------------------------------------------------------------
# Hub button pictures and the window icon: 32-unit grid, 2-unit navy outlines
# on whole units so they stay crisp at 32 px, paper, teal and amber fills that
# read on a grey button face as well as on a light one.

def card(x, y, w, h, fill):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="3" ry="3" fill="%s" '
            'stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
            % (f(x), f(y), f(w), f(h), fill, NAVY))


def turn_arrow():
    """Amber arrow from the back card round to the front card."""
    return (path("M20,5.5 Q27,5.5 27,11", stroke=NAVY, width=4.6) +
            path("M20,5.5 Q27,5.5 27,11", stroke=AMBER, width=2.6) +
            path("M23,10 L27,15 L31,10 Z", fill=AMBER, stroke=NAVY, width=1.2))


def translate_icon(first):
    """Two overlapping cards: the back one is the source language."""
    A_card = lambda x, y: card(x, y, 16, 16, TEAL) + path(
        glyph_A(x + 3.2, y + 3, 10), stroke=WHITE, width=2.4)
    W_card = lambda x, y: card(x, y, 16, 16, CREAM) + path(
        glyph_wen(x + 3, y + 3, 10), stroke=NAVY, width=2.1)
    back, front = (A_card, W_card) if first == "A" else (W_card, A_card)
    return svg(32, 32, back(2, 2) + front(14, 14) + turn_arrow())


def globe_icon():
    """A desk globe: the world on a study table."""
    b = []
    cx, cy, r = 14, 14, 10
    # stand: half a meridian ring, a stem and a foot
    ring = "M%s A12,12 0 0 1 %s" % (pts((cx, cy - 12)), pts((cx, cy + 12)))
    b.append(path(ring, stroke=NAVY, width=4.4))
    b.append(path(ring, stroke=AMBER, width=2.4))
    b.append(path("M14,26 L14,28.5", stroke=NAVY, width=2.2))
    b.append('<rect x="8" y="28" width="12" height="3" rx="1.5" ry="1.5" fill="%s"/>\n' % NAVY)
    b.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="2"/>\n'
             % (cx, cy, r, TEAL_LIGHT, NAVY))
    b.append(path("M8,8.5 Q11,6 13.5,7.5 Q14.5,10 12,11.5 Q10.5,13.5 11,16.5 Q8.5,17 7,14 "
                  "Q5.5,10.5 8,8.5 Z", fill=TEAL))
    b.append(path("M16.5,13 Q20,12 22,14.5 Q22.5,18 20,20.5 Q18,21.5 17.5,19 Q15.5,16 16.5,13 Z",
                  fill=TEAL))
    b.append(path("M14,4 Q8,14 14,24 Q20,14 14,4 Z", stroke=NAVY, width=1.3))
    b.append(path("M4.5,14 L23.5,14 M6,9 L22,9 M6,19 L22,19", stroke=NAVY, width=1.1, opacity=0.85))
    b.append('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="2"/>\n'
             % (cx, cy, r, NAVY))
    return svg(32, 32, "".join(b))


def books_icon():
    b = []

    def book(x, y, w, h, fill, band):
        s = ('<rect x="%s" y="%s" width="%s" height="%s" rx="1.5" ry="1.5" fill="%s" '
             'stroke="%s" stroke-width="2"/>\n' % (f(x), f(y), f(w), f(h), fill, NAVY))
        s += '<rect x="%s" y="%s" width="%s" height="2" fill="%s"/>\n' % (f(x + 1), f(y + 3), f(w - 2), band)
        s += '<rect x="%s" y="%s" width="%s" height="2" fill="%s"/>\n' % (f(x + 1), f(y + h - 5), f(w - 2), band)
        return s

    b.append(book(3, 6, 7, 21, TEAL, CREAM))
    b.append(book(10, 9, 7, 18, AMBER, NAVY))
    # the third book leans on the second
    b.append('<g transform="rotate(18 17 27)">\n%s</g>\n' % book(17, 7, 7, 20, CREAM, TEAL))
    b.append(path("M2,28 L30,28", stroke=NAVY, width=2.4))
    return svg(32, 32, "".join(b))


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    d = ""
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = r_out if (i % 4) in (0, 1) else r_in
        # a little twist so the teeth are trapezoids, not squares
        a += (math.pi / n) * (0.35 if i % 4 == 1 else -0.35 if i % 4 == 0 else 0)
        d += ("M" if i == 0 else "L") + pts((cx + r * math.cos(a), cy + r * math.sin(a))) + " "
    d += "Z M%s A%s %s 0 1 0 %s A%s %s 0 1 0 %s Z" % (
        pts((cx + hole, cy)), f(hole), f(hole), pts((cx - hole, cy)),
        f(hole), f(hole), pts((cx + hole, cy)))
    return d


def system_icon():
    b = []
    b.append('<rect x="2" y="4" width="26" height="20" rx="2.5" ry="2.5" fill="%s" stroke="%s" '
             'stroke-width="2"/>\n' % (CREAM, NAVY))
    b.append(path("M2,7 Q2,4 5,4 L25,4 Q28,4 28,7 L28,9 L2,9 Z", fill=NAVY))
    b.append('<circle cx="6" cy="6.5" r="1" fill="%s"/>\n' % AMBER)
    b.append('<circle cx="9.5" cy="6.5" r="1" fill="%s"/>\n' % TEAL_LIGHT)
    b.append(path("M7,13 L11,16 L7,19", stroke=TEAL, width=2.2))
    b.append(path("M13,19.5 L18,19.5", stroke=TEAL, width=2.2))
    b.append(path(gear_path(24, 23.5, 7.4, 5.3, 8, 2.2), fill=AMBER, stroke=NAVY, width=1.5,
                  extra='fill-rule="evenodd"'))
    return svg(32, 32, "".join(b))


def music_icon():
    b = []
    b.append(path("M5.5,19 L5.5,15 Q5.5,4 16,4 Q26.5,4 26.5,15 L26.5,19", stroke=NAVY, width=2.6))
    for x in (2, 24):
        b.append('<rect x="%d" y="16" width="6" height="12" rx="2" ry="2" fill="%s" '
                 'stroke="%s" stroke-width="2"/>\n' % (x, TEAL, NAVY))
    # a beamed pair of notes between the ear pieces
    note = ("M13,25 A2.6,2.1 0 1 1 12.99,25 Z M21,23 A2.6,2.1 0 1 1 20.99,23 Z")
    b.append(path(note, fill=AMBER, stroke=NAVY, width=1.3))
    b.append(path("M15.4,24.6 L15.4,12.5 L23.4,10.5 L23.4,22.6", stroke=NAVY, width=1.6))
    b.append(path("M15.4,12.5 L23.4,10.5 L23.4,13.3 L15.4,15.3 Z", fill=NAVY))
    return svg(32, 32, "".join(b))


def exit_icon():
    b = []
    b.append('<rect x="5" y="3" width="16" height="26" rx="1.5" ry="1.5" fill="#5E7E9F" '
             'stroke="%s" stroke-width="2"/>\n' % NAVY)
    b.append(path("M6,4 L14,6.5 L14,30 L6,28 Z", fill=AMBER, stroke=NAVY, width=1.6))
    b.append('<circle cx="12" cy="18" r="1.1" fill="%s"/>\n' % NAVY)
    b.append(path("M16.5,16 L28,16", stroke=NAVY, width=4.6))
    b.append(path("M16.5,16 L28,16", stroke=WHITE, width=2.4))
    b.append(path("M24,11 L30,16 L24,21 Z", fill=TEAL, stroke=NAVY, width=1.4))
    return svg(32, 32, "".join(b))


def window_icon():
    """Teal tile with an open book; A on the left page, 文 on the right."""
    b = []
    b.append(
        '<defs>\n'
        '<linearGradient id="tile" x1="0" y1="0" x2="0" y2="48" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#3AA99A"/>\n'
        '<stop offset="1" stop-color="#26787A"/>\n'
        '</linearGradient>\n'
        '</defs>\n')
    b.append('<rect x="1.5" y="1.5" width="45" height="45" rx="9" ry="9" fill="url(#tile)" '
             'stroke="%s" stroke-width="3"/>\n' % NAVY)
    # book: two pages rising from the spine
    b.append(path("M24,13 Q16,8.5 6,10.5 L6,38 Q16,35.5 24,40 Z", fill=CREAM, stroke=NAVY, width=2.4))
    b.append(path("M24,13 Q32,8.5 42,10.5 L42,38 Q32,35.5 24,40 Z", fill=WHITE, stroke=NAVY, width=2.4))
    b.append(path(glyph_A(8.5, 15.5, 13.5), stroke=TEAL, width=3.4))
    b.append(path(glyph_wen(27.5, 15.5, 12.5), stroke="#C9742A", width=3.1))
    b.append(path("M10,35 Q16,33.5 21,35.5 M27,35.5 Q32,33.5 38,35", stroke=NAVY, width=1.6,
                  opacity=0.5))
    return svg(48, 48, "".join(b))


# ---------------------------------------------------------------------------
# Mouse pointers (32x32 PNG). Light fill with a dark outline, so they show on
# the light background and on dark list boxes alike.

POINTER_HOTSPOT = (1, 1)
LINK_HOTSPOT = (11, 1)


def pointer_svg():
    """A fountain pen, nib at the top-left pixel."""
    b = []
    b.append('<g transform="rotate(-45 16 16)">\n')
    # the pen lies along the vertical axis before rotation; its tip, 21 units
    # above the centre, lands on pixel (1, 1) after rotating
    tip_y = -5.0
    b.append(path("M16,%s L20,5 L20,9 L12,9 L12,5 Z" % f(tip_y), fill="#F7D58B", stroke=NAVY, width=1.4))
    b.append(path("M16,%s L16,5.5" % f(tip_y + 3), stroke=NAVY, width=1))
    b.append('<circle cx="16" cy="5.6" r="1" fill="%s"/>\n' % NAVY)
    b.append(path("M11.5,9 L20.5,9 L20.5,13 L11.5,13 Z", fill=AMBER, stroke=NAVY, width=1.4))
    b.append(path("M11.5,13 L20.5,13 L20.5,31 Q20.5,34 16,34 Q11.5,34 11.5,31 Z",
                  fill=TEAL, stroke=NAVY, width=1.4))
    b.append(path("M14,15 L14,30", stroke=WHITE, width=1.2, opacity=0.55))
    b.append('</g>\n')
    return svg(32, 32, "".join(b))


def link_svg():
    """A pointing hand, fingertip at the hotspot."""
    hand = ("M9.5,4 Q9.5,1.5 11.5,1.5 Q13.5,1.5 13.5,4 L13.5,12.5 "
            "Q13.8,10.6 15.7,10.6 Q17.6,10.6 17.7,12.6 "
            "Q18,11 19.8,11 Q21.7,11 21.8,13 "
            "Q22.2,11.8 23.8,11.9 Q25.6,12.1 25.6,14.5 L25.6,21 "
            "Q25.6,25 23.5,27.5 L23.5,30.5 L11,30.5 L11,28 "
            "Q9.5,26.5 7.5,23.5 L4.2,18 Q3.3,16.2 5,15.4 Q6.6,14.8 7.8,16.5 L9.5,19 Z")
    b = []
    b.append(path(hand, fill=WHITE, stroke=NAVY, width=1.5))
    b.append(path("M13.5,12.5 L13.5,17 M17.7,12.6 L17.7,17 M21.8,13 L21.8,17.3",
                  stroke=NAVY, width=1.1))
    b.append('<rect x="11" y="26.8" width="12.5" height="3.7" fill="%s" stroke="%s" '
             'stroke-width="1.3"/>\n' % (TEAL, NAVY))
    return svg(32, 32, "".join(b))


# ---------------------------------------------------------------------------
# Music player transport pictures (JPEG, no transparency): full-bleed light
# tiles with a round coloured key in the middle, drawn at 100 units and
# rasterised to the size of the picture box.

def transport_svg(kind):
    b = []
    disc = {"play": TEAL, "pause": AMBER}.get(kind, NAVY)
    b.append(
        '<defs>\n'
        '<linearGradient id="t" x1="0" y1="0" x2="0" y2="100" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#F7FAFC"/>\n'
        '<stop offset="1" stop-color="#D9E4EE"/>\n'
        '</linearGradient>\n'
        '<linearGradient id="d" x1="0" y1="16" x2="0" y2="84" gradientUnits="userSpaceOnUse">\n'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.28"/>\n'
        '<stop offset="0.55" stop-color="#FFFFFF" stop-opacity="0"/>\n'
        '</linearGradient>\n'
        '</defs>\n')
    b.append('<rect x="0" y="0" width="100" height="100" fill="url(#t)"/>\n')
    b.append('<rect x="1.5" y="1.5" width="97" height="97" rx="10" ry="10" fill="none" '
             'stroke="#B7C7D8" stroke-width="3"/>\n')
    b.append('<circle cx="50" cy="52" r="34" fill="#BCCBDA" opacity="0.6"/>\n')
    b.append('<circle cx="50" cy="50" r="34" fill="%s" stroke="%s" stroke-width="3"/>\n' % (disc, NAVY))
    b.append('<circle cx="50" cy="50" r="31" fill="url(#d)"/>\n')
    w = WHITE
    if kind == "play":
        b.append(path("M41,33 L68,50 L41,67 Z", fill=w, stroke=w, width=5))
    elif kind == "pause":
        b.append('<rect x="36" y="34" width="10" height="32" rx="2.5" ry="2.5" fill="%s"/>\n' % w)
        b.append('<rect x="54" y="34" width="10" height="32" rx="2.5" ry="2.5" fill="%s"/>\n' % w)
    elif kind == "stop":
        b.append('<rect x="35" y="35" width="30" height="30" rx="4" ry="4" fill="%s"/>\n' % w)
    elif kind == "prev":
        b.append('<rect x="32" y="35" width="6" height="30" rx="2" ry="2" fill="%s"/>\n' % w)
        b.append(path("M66,36 L43,50 L66,64 Z", fill=w, stroke=w, width=5))
    elif kind == "next":
        b.append('<rect x="62" y="35" width="6" height="30" rx="2" ry="2" fill="%s"/>\n' % w)
        b.append(path("M34,36 L57,50 L34,64 Z", fill=w, stroke=w, width=5))
    return svg(100, 100, "".join(b))


# ---------------------------------------------------------------------------

ART_SVGS = {
    "background.svg": background,
    "icon.svg": window_icon,
    "btn-enzh.svg": lambda: translate_icon("A"),
    "btn-zhen.svg": lambda: translate_icon("文"),
    "btn-web.svg": globe_icon,
    "btn-ebook.svg": books_icon,
    "btn-system.svg": system_icon,
    "btn-music.svg": music_icon,
    "btn-exit.svg": exit_icon,
}

POINTERS = {"pointer.png": pointer_svg, "link.png": link_svg}

# Picture boxes of 975 twips (65 px); the pause box has a one-pixel border, so
# its picture is the 63 px that fit inside it.
TRANSPORT = [
    ("bofang.jpg", "play", 65),
    ("shang.jpg", "prev", 65),
    ("ting.jpg", "stop", 65),
    ("xia.jpg", "next", 65),
    ("暂停副本.jpg", "pause", 63),
]


def write(path_, text):
    with open(path_, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def tool(env, default, package):
    exe = os.environ.get(env) or default
    if not (os.path.isfile(exe) and os.access(exe, os.X_OK)):
        found = shutil.which(os.path.basename(exe))
        if found is None:
            sys.exit("make_art: %s not found; install the Debian package %s" % (exe, package))
        exe = found
    return exe


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--svg-only", action="store_true", help="write the SVGs, skip PNG/JPEG")
    args = ap.parse_args()

    os.makedirs(ART_DIR, exist_ok=True)
    for name, make in ART_SVGS.items():
        write(os.path.join(ART_DIR, name), make())
        print("wrote", os.path.relpath(os.path.join(ART_DIR, name), ROOT))
    if args.svg_only:
        return

    rsvg = tool("RSVG_CONVERT", "/usr/bin/rsvg-convert", "librsvg2-bin")
    # /usr/bin first: some machines put another program called convert
    # earlier on PATH
    convert = tool("IM_CONVERT", "/usr/bin/convert", "imagemagick")

    with tempfile.TemporaryDirectory() as tmp:
        for name, make in POINTERS.items():
            src = os.path.join(tmp, name + ".svg")
            write(src, make())
            out = os.path.join(ART_DIR, name)
            subprocess.run([rsvg, "-w", "32", "-h", "32", "-f", "png", "-o", out, src], check=True)
            print("wrote", os.path.relpath(out, ROOT))

        os.makedirs(DATA_DIR, exist_ok=True)
        for name, kind, size in TRANSPORT:
            src = os.path.join(tmp, kind + ".svg")
            png = os.path.join(tmp, kind + ".png")
            write(src, transport_svg(kind))
            subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-f", "png", "-o", png, src],
                           check=True)
            out = os.path.join(DATA_DIR, name)
            subprocess.run([convert, png, "-background", "#F7FAFC", "-flatten", "-strip",
                            "-sampling-factor", "1x1", "-quality", "95", "jpg:" + out], check=True)
            print("wrote", os.path.relpath(out, ROOT))


if __name__ == "__main__":
    main()
