// The web host's page half: the frame loop, the finger, and what happens to the page.
import {Speaker} from './speaker.js';

// The engine's TouchPhase.
const PHASES = {pointerdown: 0, pointermove: 1, pointerup: 3, pointercancel: 4};

function notchInsets() {
  const style = getComputedStyle(document.getElementById('notch'));
  return ['Left', 'Top', 'Right', 'Bottom'].map(side => parseFloat(style[`padding${side}`]) * devicePixelRatio);
}

/** Gives the canvas one pixel for each of the device's. Returns whether that changed its size. */
function fit(canvas) {
  const width = Math.round(canvas.clientWidth * devicePixelRatio);
  const height = Math.round(canvas.clientHeight * devicePixelRatio);
  if (width === canvas.width && height === canvas.height) return false;
  Object.assign(canvas, {width, height});
  return true;
}

function followOneFinger(canvas, send) {
  let finger = null;
  for (const [type, phase] of Object.entries(PHASES)) {
    canvas.addEventListener(type, event => {
      if (type === 'pointerdown' && finger === null && event.button === 0) {
        finger = event.pointerId;
        canvas.setPointerCapture(finger);
      }
      if (event.pointerId !== finger) return;
      if (type === 'pointerup' || type === 'pointercancel') finger = null;
      send(phase, event.clientX * devicePixelRatio, event.clientY * devicePixelRatio);
    });
  }
  for (const type of ['contextmenu', 'gesturestart']) addEventListener(type, event => event.preventDefault());
}

/**
 * Runs the game for as long as this tab holds the storage (`held`). Should another tab take it over, the game stops
 * before it can save again, and `onTakenOver` is called.
 */
export function run(game, canvas, {held, onQuit, onTakenOver}) {
  fit(canvas);
  const host = game._hostStart(canvas.width, canvas.height, ...notchInsets());
  const speaker = new Speaker(game, host);
  let running = true;
  let canDraw = true;
  let lastTime = null;

  const stop = then => {
    running = false;
    speaker.suspend();
    then();
  };
  game.onQuit = () => stop(onQuit);
  /** Whether the game may go on, which is asked before anything reaches it. */
  const playing = () => {
    if (running && !held()) stop(onTakenOver);
    return running;
  };

  followOneFinger(canvas, (phase, x, y) => playing() && game._hostTouch(host, phase, x, y));
  // Browsers let sound start only from the end of a touch, and differ on which event that is.
  for (const type of ['pointerup', 'touchend']) canvas.addEventListener(type, () => playing() && speaker.start());

  addEventListener('focus', () => playing() && game._hostSetFocus(host, true));
  addEventListener('blur', () => playing() && game._hostSetFocus(host, false));
  document.addEventListener('visibilitychange', () => {
    if (!playing()) return;
    game._hostSetPaused(host, document.hidden);
    if (document.hidden) speaker.suspend();
    else if (running) speaker.resume();
    lastTime = null;
  });
  canvas.addEventListener('webglcontextlost', event => {
    event.preventDefault();
    canDraw = false;
  });
  canvas.addEventListener('webglcontextrestored', () => {
    game._hostResetGraphics(host);
    canDraw = true;
  });

  const frame = time => {
    if (!playing()) return;
    requestAnimationFrame(frame);
    if (document.hidden) return;
    const seconds = (time - (lastTime ?? time)) / 1000;
    lastTime = time;
    const resized = fit(canvas);
    if (resized) game._hostResize(host, canvas.width, canvas.height, ...notchInsets());
    if (!canDraw) return;
    if (game._hostAdvance(host, seconds) > 0 || resized) game._hostDraw(host);
    speaker.feed(seconds);
  };
  requestAnimationFrame(frame);
}
