// The phone build in Chromium's phone emulation. Its pictures are left in build/phone-pictures.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {Phone, until} from './phone.js';
import {locate} from './twin.js';

const TO_MAP = ['wait 2', 'tap ClickStart', 'wait 4'];
const TO_LEVEL = [...TO_MAP, 'tap TaskOnClick:0', 'wait 5'];
const where = (route, ...things) => locate(Phone.SCREEN, [...route, ...things.map(thing => `where ${thing}`)]);
const [PLAY] = where(['wait 2'], 'ClickStart');

async function openMap(phone, play = PLAY) {
  await phone.tapUntil(play, 'ChangeStat(levelSelect)');
  await phone.wait(4);
}

async function startFirstLevel(phone) {
  await openMap(phone);
  await phone.tapUntil(where(TO_MAP, 'TaskOnClick:0')[0], 'fieldBlockSize=');
}

/** The page's seed is its own, so the finger goes round every slot and column, and closes whatever panel may be up. */
async function playBlind(phone) {
  const slots = where(TO_LEVEL, 'slot 3', 'slot 2', 'slot 4');
  const columns = where(TO_LEVEL, ...[2, 1, 3, 0, 4].map(column => `column ${column}`));
  const lookForPanel = ['drop 3 2?', 'drop 2 2?', 'drop 4 2?', 'wait 4', 'where HideTutorialIngame?',
                        'tap HideTutorialIngame?', 'wait 1'];
  const seen = locate(Phone.SCREEN, [...TO_LEVEL, ...Array(10).fill(lookForPanel).flat()]);
  const panelButtons = [...new Map(seen.map(at => [String(at), at])).values()];

  let turn = 0;
  await until('the end of the level', async () => {
    await phone.drag(slots[turn % slots.length], columns[turn % columns.length]);
    for (const button of panelButtons) await phone.tap(button);
    await phone.wait(0.2);
    if (++turn === 20) await phone.picture('level');
    return phone.isWell() && phone.log.some(line => line === 'WIN' || line === 'LOSE');
  }, 900_000);
}

test('the first level is won by touches, and after a reload the second is open', async t => {
  const phone = await Phone.make(t);
  await phone.launch();
  await phone.wait(1.5);
  await phone.picture('cover');
  // Playing blind nearly always wins, but it is still a game.
  for (let life = 1; life <= 4 && !phone.log.includes('WIN'); ++life) {
    if (life > 1) await phone.launch();
    await startFirstLevel(phone);
    await playBlind(phone);
  }
  assert.ok(phone.log.includes('WIN'));
  await phone.hears('ChangeStat(win)');
  await phone.wait(4);
  await phone.picture('win');

  await phone.launch();
  await openMap(phone);
  await phone.picture('map');
  const [second] = where([...TO_LEVEL, 'bot 600', 'wait 10', 'relaunch', ...TO_MAP], 'TaskOnClick:1');
  await phone.tapUntil(second, 'fieldBlockSize=');
  await phone.hears('tutorialPhase==20');
});

test('it fills the screen, keeps clear of a notch and follows only the first finger', async t => {
  const phone = await Phone.make(t, {deviceScaleFactor: 3, locale: 'zh-CN'});
  await phone.device.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 60, bottom: 30}});
  await phone.launch();
  await phone.wait(1.5);
  await phone.picture('notch');
  const screen = [Phone.SIZE.width * 3, Phone.SIZE.height * 3];
  assert.deepEqual(await phone.page.$eval('canvas', canvas => [canvas.width, canvas.height]), screen);

  const [play, close] = locate(screen, ['wait 2', 'where ClickStart', 'where ChangeStatBack'], ['--notch', '180']);
  await phone.touch('touchStart', [0.5, 0.7]);
  await phone.touch('touchStart', [0.5, 0.7], play);
  await phone.touch('touchMove', [0.5, 0.2], play);
  await phone.touch('touchEnd');
  await phone.wait(0.5);
  assert.deepEqual(phone.heard('ChangeStat(levelSelect)'), []);
  assert.deepEqual(await phone.page.evaluate(() => [visualViewport.scale, visualViewport.pageTop]), [1, 0]);

  // The button that quits has moved down by more than its own height.
  await phone.tap(close);
  await phone.page.getByText('Thanks for playing').waitFor();
  phone.isWell();
});

test('held sideways it is letterboxed, and touches still land', async t => {
  const phone = await Phone.make(t);
  await phone.launch();
  const {width, height} = Phone.SIZE;
  await phone.page.setViewportSize({width: height, height: width});
  phone.view = {x: (height - width * width / height) / 2, y: 0, width: width * width / height, height: width};
  await openMap(phone);
  const middleRow = (await phone.picture('sideways'))[8].map(color => Math.max(...color) > 20);
  assert.deepEqual([middleRow[2], middleRow[8], middleRow[13]], [false, true, false]);
});

/** Whether each row of a picture shows the game from side to side, as opposed to a letterbox's black. */
const rowsFilled = picture => picture.map(row => row.every(color => Math.max(...color) > 20));

/** A phone held sideways, as it was when the page was opened: the screen suits the phone upright. */
async function openSideways(t) {
  const {width, height} = Phone.SIZE;
  const phone = await Phone.make(t, {viewport: {width: height, height: width}});
  phone.screen = [Math.round(height * Phone.RATIO * 9 / 16), height * Phone.RATIO];
  const across = width * phone.screen[0] / phone.screen[1];
  phone.view = {x: (height - across) / 2, y: 0, width: across, height: width};
  await phone.launch();
  return phone;
}

async function turnUpright(phone) {
  await phone.page.setViewportSize(Phone.SIZE);
  const {width} = Phone.SIZE;
  const down = width * phone.screen[1] / phone.screen[0];
  phone.view = {x: 0, y: (Phone.SIZE.height - down) / 2, width, height: down};
}

/** Waits for the game to fill the upright window, where touches then land as they would had it been opened so. */
async function fills(phone, picture) {
  await until('the game to fill the window', async () => rowsFilled(await phone.picture(picture)).every(Boolean), 20_000);
  phone.view = {x: 0, y: 0, ...Phone.SIZE};
}

test('opened sideways and turned upright, it fills the screen as if opened so', async t => {
  const phone = await openSideways(t);
  await phone.wait(1.5);
  await phone.picture('opened-sideways');
  await turnUpright(phone);
  await fills(phone, 'turned-upright');
  await openMap(phone);
  await phone.picture('turned-upright-map');
});

test('a level under way when the phone is turned upright plays on, and the screen fills once it is left', async t => {
  const phone = await openSideways(t);
  const [play] = locate(phone.screen, ['wait 2', 'where ClickStart']);
  const [level, pause, toMap, yes] = locate(phone.screen, [
    ...TO_MAP, 'where TaskOnClick:0', 'tap TaskOnClick:0', 'wait 5', 'where pause:true', 'tap pause:true', 'wait 1',
    'where OnBackClick', 'tap OnBackClick', 'wait 1', 'where OnYesClick']);
  await openMap(phone, play);
  await phone.tapUntil(level, 'fieldBlockSize=');
  await turnUpright(phone);
  await phone.wait(3);
  const banded = rowsFilled(await phone.picture('turned-in-level'));
  assert.deepEqual([banded[0], banded[8], banded[15]], [false, true, false]);
  assert.deepEqual(phone.heard('ChangeStat(mainMenu)'), ['ChangeStat(mainMenu)']);

  await phone.tapUntil(pause, 'SoundManager Pause - True');
  await phone.tap(toMap);
  await phone.wait(1);
  await phone.tapUntil(yes, 'ChangeStat(levelSelect)');
  await fills(phone, 'left-level-upright');
  await openMap(phone);
});

test('it takes the language of the device, and opens links in a new tab', async t => {
  const phone = await Phone.make(t, {locale: 'fi-FI'});
  await phone.context.route(url => !url.href.startsWith(phone.address), route => route.fulfill({body: ''}));
  await phone.launch();
  await phone.hears('The specified language does not exist: Finnish');

  const [about, link] = where(['wait 2', 'where ShowAbout:true', 'tap ShowAbout:true', 'wait 1'], 'OpenURL:policy');
  await phone.wait(1);
  await phone.tap(about);
  await phone.wait(1);
  await phone.picture('about');
  await phone.tap(link);
  await until('a second tab', () => phone.context.pages()[1]?.url().startsWith('https:'));
  assert.equal(phone.page.url(), phone.address);
});

test('sound starts with a touch, rests in the background and returns once; lives refill meanwhile', async t => {
  const phone = await Phone.make(t);
  await phone.page.addInitScript(() => {
    const heard = window.heard = {contexts: new Set(), loudBlocks: 0, overlaps: 0, end: 0};
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(when) {
      heard.contexts.add(this.context);
      heard.loudBlocks += this.buffer.getChannelData(0).some(sample => Math.abs(sample) > 0.01);
      heard.overlaps += when < heard.end - 1e-6;
      heard.end = when + this.buffer.duration;
      start.call(this, when);
    };
  });
  const sound = () => phone.page.evaluate(() => ({...heard, contexts: [...heard.contexts].map(({state}) => state)}));
  await phone.launch();
  await phone.wait(1);
  assert.deepEqual((await sound()).contexts, []);
  await startFirstLevel(phone);
  await until('sound', async () => (await sound()).loudBlocks > 0);

  await phone.setHidden(true);
  await until('silence', async () => (await sound()).contexts[0] === 'suspended');
  const {loudBlocks} = await sound();
  await phone.page.evaluate(() => {
    const now = Date.now;
    Date.now = () => now() + 3_600_000;
  });
  await phone.setHidden(false);
  await until('sound again', async () => (await sound()).loudBlocks > loudBlocks + 40);
  const {contexts, overlaps} = await sound();
  assert.deepEqual({contexts, overlaps}, {contexts: ['running'], overlaps: 0});

  const refills = phone.heard('LLLLLLLLLLLLL timePassed=').map(line => parseFloat(line.split('=')[1]));
  assert.equal(refills.filter(seconds => seconds >= 3600).length, 1);
  phone.isWell();
});

test('a lost drawing context is restored', async t => {
  const phone = await Phone.make(t);
  await phone.launch();
  await phone.wait(2);
  const before = (await phone.picture('before-loss')).flat(2);
  await phone.page.$eval('canvas', async canvas => {
    const fate = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    const next = type => new Promise(done => canvas.addEventListener(type, () => setTimeout(done, 200)));
    fate.loseContext();
    await next('webglcontextlost');
    fate.restoreContext();
    await next('webglcontextrestored');
  });
  await phone.wait(0.5);
  const after = (await phone.picture('restored')).flat(2);
  const meanChange = after.reduce((sum, level, i) => sum + Math.abs(level - before[i]), 0) / after.length;
  assert.ok(meanChange < 8, `The picture changed by ${meanChange} levels`);
  await phone.tapUntil(PLAY, 'ChangeStat(levelSelect)');
});

test('without storage it still plays, and logs it', async t => {
  const phone = await Phone.make(t);
  await phone.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() {
      throw new DOMException('Refused', 'SecurityError');
    },
  }));
  await phone.launch();
  await startFirstLevel(phone);
  await phone.hears('Error writing the save file');
  await readSaveNotice(phone);
});

/** The notice that progress cannot be saved holds the first level until its button is tapped. */
async function readSaveNotice(phone) {
  await phone.hears('Notice: save_failed_browser');
  await phone.wait(1);
  assert.equal(phone.heard('tutorialPhase==1').length, 0);
  // Where the native game cannot save either, its notice stands in the same place.
  const [ok] = locate(Phone.SCREEN, [...TO_LEVEL, 'where OnCloseClick'], ['--data', '/dev/null/quillex']);
  await phone.tapUntil(ok, 'tutorialPhase==1');
  assert.equal(phone.heard('Notice: ').length, 1);
}

test('storage that is full refuses the save, and the player is told once', async t => {
  const phone = await Phone.make(t);
  await phone.launch();
  // Fills the page's storage to its last kilobyte, as years of other games on the same address might.
  const filled = await phone.page.evaluate(() => {
    let size = 0;
    for (let chunk = 1 << 20, i = 0; chunk >= 1024; chunk /= 2) {
      try {
        for (;; ++i, size += chunk) localStorage.setItem(`filler/${i}`, 'x'.repeat(chunk));
      } catch (error) {
        if (error.name !== 'QuotaExceededError') throw error;
      }
    }
    return size;
  });
  assert.ok(filled > 1 << 20, `filled ${filled}`);
  await startFirstLevel(phone);
  await phone.hears('Error writing the save file');
  await phone.picture('storage-full');
  await readSaveNotice(phone);
});

const ANOTHER_TAB = 'already open in another tab';

for (const plain of [false, true]) {
  const place = plain ? ' at a plain address, where the browser offers no locks' : '';
  test(`a second tab on the same storage says so and does not start, while the first plays on${place}`, async t => {
    const first = await Phone.make(t, {}, {plain});
    await first.launch();
    assert.equal(await first.page.evaluate(() => isSecureContext && 'locks' in navigator), !plain);
    const second = await first.anotherTab();
    await second.page.goto(second.address);
    await second.page.getByText(ANOTHER_TAB).waitFor();
    await second.picture('second-tab');
    assert.deepEqual(second.log, []);
    assert.ok(!second.requests.some(url => url.endsWith('quillex.wasm')));
    second.isWell();

    await openMap(first);
    // Closed in the middle of a long frame, a tab may not get to let its claim go, and it must not keep the next out.
    if (plain) await first.page.evaluate(() => setTimeout(() => {
      for (const end = Date.now() + 3000; Date.now() < end;);
    }));
    await first.page.close();
    await second.launch();
  });
}

test('at a plain address, of two tabs opened at once one plays', async t => {
  const tabs = [await Phone.make(t, {}, {plain: true})];
  tabs.push(await tabs[0].anotherTab());
  await Promise.all(tabs.map(tab => tab.page.goto(tab.address)));
  const outcome = async tab => {
    if (await tab.page.getByText(ANOTHER_TAB).isVisible()) return 'refused';
    return tab.heard('ChangeStat(mainMenu)').length ? 'plays' : null;
  };
  let outcomes;
  await until('both tabs to settle', async () => (outcomes = await Promise.all(tabs.map(outcome))).every(Boolean));
  assert.deepEqual(outcomes.sort(), ['plays', 'refused']);
});

test('at a plain address, a tab frozen in the background gives way to a new one, and on waking stops', async t => {
  const first = await Phone.make(t, {}, {plain: true});
  await first.launch();
  await openMap(first);
  // Held still, as a phone freezes a tab in the background, for longer than a claim keeps without being renewed.
  await first.device.send('Debugger.enable');
  await first.device.send('Debugger.pause');
  await sleep(8000);
  const second = await first.anotherTab();
  await second.launch();
  const save = () => second.page.evaluate(() => localStorage.getItem('quillex/quillexgamesave.save'));
  const saved = await save();

  await first.device.send('Debugger.resume');
  await first.page.getByText(ANOTHER_TAB).waitFor();
  await first.picture('woken-tab');
  const logged = first.log.length;
  await first.tap(where(TO_MAP, 'TaskOnClick:0')[0]);
  await first.wait(2);
  assert.deepEqual(first.log.slice(logged), []);
  assert.equal(await save(), saved);
  first.isWell();
  await openMap(second);
  await second.tapUntil(where(TO_MAP, 'TaskOnClick:0')[0], 'fieldBlockSize=');
});

test('a bar shows the download, and a sentence says what went wrong', async t => {
  const phone = await Phone.make(t);
  const {page} = phone;
  const held = new Promise(hold => page.route('**/quillex.wasm', hold, {times: 1}));
  await page.goto(phone.address);
  await page.waitForFunction(() => parseFloat(document.getElementById('fill').style.width) > 30);
  await phone.picture('loading');
  await (await held).abort();
  await page.getByText('could not be downloaded').waitFor();

  for (const file of ['quillex.js', 'host.js', 'ui.webp']) {
    await page.route(`**/${file}`, route => route.fulfill({status: 404}), {times: 1});
    await page.reload();
    await page.getByText('could not be downloaded').waitFor();
  }

  await page.addInitScript(() => HTMLCanvasElement.prototype.getContext = () => null);
  await page.reload();
  await page.getByText('needs WebGL').waitFor();
  await phone.picture('no-webgl');
});
