# Writes a random input record (see "Record and replay" in docs/backends.md) for the soak
# run: taps, drags, touches, keys, the wheel, controller buttons and sticks, and resizes,
# at random frames up to FRAMES, from the seed SEED. Variables: SCENE SEED FRAMES W H.
function rnd(n) { return int(rand() * n) }
function emit(frame, text) {
    if (frame > FRAMES) frame = FRAMES
    if (frame < last) frame = last
    last = frame
    print frame " " text
}
function point() { px = rnd(W) + 0.5 * rnd(2); py = rnd(H) }
function tap(f) {
    point()
    emit(f, "mouse_move " px " " py)
    emit(f, "mouse_down 0 " px " " py)
    emit(f + 1 + rnd(4), "mouse_up 0 " px " " py)
}
function drag(f,    steps, i, touch, finger, button) {
    touch = rnd(2)
    finger = rnd(3)
    button = rnd(3)
    point()
    if (touch) emit(f, "touch_down " finger " " px " " py)
    else emit(f, "mouse_down " button " " px " " py)
    steps = 2 + rnd(12)
    for (i = 1; i <= steps; i++) {
        px += rnd(81) - 40; py += rnd(81) - 40
        if (touch) emit(f + i, "touch_move " finger " " px " " py)
        else emit(f + i, "mouse_move " px " " py)
    }
    if (touch) emit(f + steps + 1, (rnd(10) ? "touch_up " : "touch_cancel ") finger " " px " " py)
    else emit(f + steps + 1, "mouse_up " button " " px " " py)
}
function key(f,    name) {
    name = keys[1 + rnd(nkeys)]
    emit(f, "key_down \"" name "\"")
    emit(f + 1 + rnd(8), "key_up \"" name "\"")
}
function pad(f,    name) {
    if (rnd(3) == 0) {
        emit(f, "pad_axis \"" (rnd(2) ? "leftx" : "lefty") "\" " (rnd(201) - 100) / 100)
        return
    }
    name = buttons[1 + rnd(nbuttons)]
    emit(f, "pad_down \"" name "\"")
    emit(f + 1 + rnd(6), "pad_up \"" name "\"")
}
function resize(f) {
    W = 320 + rnd(1600); H = 240 + rnd(1000)
    emit(f, "resize " W " " H)
}
BEGIN {
    srand(SEED)
    nkeys = split("Return|Space|Escape|Left|Right|Up|Down|A|D|S|W|Tab|Backspace|Left Ctrl|Left Alt|Keypad Enter|AC Back", keys, "|")
    nbuttons = split("a|b|x|y|start|back|dpup|dpdown|dpleft|dpright", buttons, "|")
    print "curio-input 1"
    print "# soak input, seed " SEED
    print "scene " SCENE
    print "seed " SEED
    print "frame_time 0.0166"
    print "size " W " " H
    print "dpi 96"
    last = 1
    f = 1 + rnd(20)
    while (f < FRAMES) {
        k = rnd(100)
        if (k < 40) tap(f)
        else if (k < 60) drag(f)
        else if (k < 75) key(f)
        else if (k < 85) pad(f)
        else if (k < 95) emit(f, "wheel 0 " (rnd(2) ? 1 : -1))
        else if (k < 98) resize(f)
        else emit(f, "fullscreen " rnd(2))
        f = last + 1 + rnd(25)
    }
    print FRAMES " end"
}
