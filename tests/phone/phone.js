// An emulated phone that has the real page open, and a finger to touch it with.
import assert from 'node:assert/strict';
import {mkdir, readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {extname} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {chromium} from 'playwright-core';

const SITE = new URL('../../build/web/', import.meta.url).pathname;
const PICTURES = new URL('../../build/phone-pictures/', import.meta.url).pathname;
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.svg': 'image/svg+xml'};
/** In milliseconds. Only ever reached by a failure: software drawing on a busy machine is slow. */
const PATIENCE = 120_000;

/** Tries until the attempt returns something true. */
export async function until(what, attempt, patience = PATIENCE) {
  for (const end = Date.now() + patience; Date.now() < end; await sleep(50))
    if (await attempt()) return;
  assert.fail(`Gave up waiting for ${what}`);
}

/**
 * An address of this machine that the browser does not count as secure, as a phone on the network sees it: its own
 * network address, or failing one a made-up name that the browser is told leads back here.
 */
function plainAddress() {
  const own = Object.values(networkInterfaces()).flat().find(({family, internal}) => family === 'IPv4' && !internal);
  return own ? {host: own.address, listen: own.address} : {host: 'quillex.test', listen: '127.0.0.1'};
}

async function serve(request, response) {
  const name = request.url === '/' ? 'index.html' : request.url;
  const body = await readFile(SITE + name).catch(() => null);
  response.writeHead(body ? 200 : 404, {'Content-Type': TYPES[extname(name)] ?? 'application/octet-stream'}).end(body);
}

export class Phone {
  static SIZE = {width: 360, height: 780};
  static RATIO = 2;
  /** In the device's pixels. */
  static SCREEN = [Phone.SIZE.width * Phone.RATIO, Phone.SIZE.height * Phone.RATIO];

  log = [];
  errors = [];
  requests = [];
  /** Where the game is shown, in CSS pixels. */
  view = {x: 0, y: 0, ...Phone.SIZE};

  /**
   * A phone with a blank page, put away when the test ends. A plain one opens the page at an address of the network
   * rather than of this machine, where the browser offers less: no locks, for one.
   */
  static async make(test, settings = {}, {plain = false} = {}) {
    const phone = new Phone();
    const {host, listen} = plain ? plainAddress() : {host: '127.0.0.1', listen: '127.0.0.1'};
    const server = createServer(serve);
    await new Promise(listening => server.listen(0, listen, listening));
    phone.address = `http://${host}:${server.address().port}/`;
    const browser = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      args: ['--use-angle=gl-egl', '--ignore-gpu-blocklist', '--enable-gpu', '--enable-unsafe-swiftshader',
             `--host-resolver-rules=MAP quillex.test ${listen}`],
    });
    test.after(async () => {
      await browser.close();
      server.close();
    });

    phone.context = await browser.newContext(
        {viewport: Phone.SIZE, deviceScaleFactor: Phone.RATIO, isMobile: true, hasTouch: true, ...settings});
    phone.context.setDefaultTimeout(PATIENCE);
    await phone.openPage();
    return phone;
  }

  /** Another tab of the same browser, on the same storage. */
  async anotherTab() {
    const tab = Object.assign(new Phone(), {address: this.address, context: this.context});
    await tab.openPage();
    return tab;
  }

  async openPage() {
    this.page = await this.context.newPage();
    this.device = await this.context.newCDPSession(this.page);
    this.page.on('console', line => (line.type() === 'error' ? this.errors : this.log).push(line.text()));
    this.page.on('pageerror', error => this.errors.push(error.stack));
    this.page.on('request', request => this.requests.push(request.url()));
  }

  /** Opens or reloads the page, and waits for the cover. */
  async launch() {
    this.log.length = 0;
    await this.page.goto(this.address);
    await this.hears('ChangeStat(mainMenu)');
  }

  heard(start) {
    return this.log.filter(line => line.startsWith(start));
  }

  async hears(start) {
    await until(`"${start}"`, () => this.isWell() && this.heard(start).length);
  }

  /** Throws unless the console is free of errors and the page has kept to its own host. */
  isWell() {
    assert.deepEqual(this.errors, []);
    assert.deepEqual(this.requests.filter(url => !url.replace(/^blob:/, '').startsWith(this.address)), []);
    return true;
  }

  /** Waits for so much of the game's own time, which falls behind when a frame takes more than four steps. */
  async wait(seconds) {
    await this.page.evaluate(async left => {
      for (let last = await new Promise(requestAnimationFrame), now; left > 0; last = now) {
        now = await new Promise(requestAnimationFrame);
        left -= Math.min((now - last) / 1000, 4 / 60);
      }
    }, seconds);
  }

  /** Each finger is [x, y] in fractions of the game's screen. */
  async touch(type, ...fingers) {
    const {x, y, width, height} = this.view;
    const touchPoints = fingers.map((at, id) => ({id, x: x + at[0] * width, y: y + at[1] * height}));
    await this.device.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  // A gesture's events are sent together: each answer takes a frame, and the game does not wait.
  async tap(at) {
    await Promise.all([this.touch('touchStart', at), this.touch('touchEnd')]);
  }

  /** Taps again for as long as the button may still be on its way in. */
  async tapUntil(at, start) {
    const before = this.heard(start).length;
    await until(`"${start}" after a tap`, async () => {
      await this.tap(at);
      await this.wait(0.5);
      return this.isWell() && this.heard(start).length > before;
    });
  }

  async drag(from, to) {
    const move = part => this.touch('touchMove', from.map((end, i) => end + (to[i] - end) * part));
    await Promise.all([this.touch('touchStart', from), ...[0.3, 0.7, 1].map(move), this.touch('touchEnd')]);
  }

  /** Chromium without a window never hides a page by itself. */
  async setHidden(hidden) {
    await this.page.evaluate(value => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      dispatchEvent(new Event(value ? 'blur' : 'focus'));
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** Keeps a picture of the screen, and returns it shrunk to 16 by 16 pixels: rows of [red, green, blue]. */
  async picture(name) {
    await mkdir(PICTURES, {recursive: true});
    const png = await this.page.screenshot({path: `${PICTURES}${name}.png`});
    return this.page.evaluate(async base64 => {
      const file = new Blob([Uint8Array.from(atob(base64), character => character.charCodeAt(0))]);
      const small = new OffscreenCanvas(16, 16).getContext('2d', {willReadFrequently: true});
      small.drawImage(await createImageBitmap(file, {resizeWidth: 16, resizeHeight: 16, resizeQuality: 'high'}), 0, 0);
      const sixteen = make => Array.from({length: 16}, (_, i) => make(i));
      return sixteen(y => sixteen(x => [...small.getImageData(x, y, 1, 1).data.slice(0, 3)]));
    }, png.toString('base64'));
  }
}
