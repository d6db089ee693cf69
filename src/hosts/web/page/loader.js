// Fetches the game behind a progress bar, and says in a sentence when it cannot run.
import {run} from './host.js';

const element = id => document.getElementById(id);

function say(sentence) {
  element('loading').hidden = false;
  element('bar').hidden = true;
  element('message').textContent = sentence;
}

async function request(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return response;
}

/** Every file of downloads.json as a blob, by name. */
async function download() {
  const sizes = await (await request('downloads.json')).json();
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  let received = 0;
  const fetchOne = async name => {
    const reader = (await request(name)).body.getReader();
    const chunks = [];
    for (let chunk; !(chunk = await reader.read()).done;) {
      chunks.push(chunk.value);
      received += chunk.value.length;
      element('fill').style.width = `${Math.min(100 * received / total, 100)}%`;
    }
    return [name, new Blob(chunks)];
  };
  return Object.fromEntries(await Promise.all(Object.keys(sizes).map(fetchOne)));
}

async function openPictures(files) {
  const open = async name => {
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([files[name]], {type: 'image/webp'}));
    // Not decode(), which a phone short of memory may refuse for several large pictures at once.
    await new Promise((onload, onerror) => Object.assign(image, {onload, onerror}));
    return [name, image];
  };
  return Object.fromEntries(await Promise.all(Object.keys(files).filter(name => name.endsWith('.webp')).map(open)));
}

const ANOTHER_TAB = 'Quillex is already open in another tab. Please play on there.';

/** A claim that nothing can take away: the browser's lock, or no storage to share. */
const forGood = {release() {}, held: () => true};

const CLAIM = 'quillex/tab';
/** In milliseconds. The tab that plays renews its claim this often, */
const RENEWAL = 1000;
/** and one that has not been renewed for this long was left by a tab that has gone, or lies frozen in the background. */
const STALE = 5000;
/** How often a tab that finds another's claim looks whether it is still being renewed. */
const LOOK = 250;
/** Long enough for a claim that another tab wrote at the same moment to arrive. */
const SETTLE = 500;

/**
 * Where the browser offers no locks (on an address that is not secure), the tab that plays keeps a claim fresh in the
 * storage itself. A tab that finds it fresh and still being renewed does not start, and one that finds its own claim
 * taken has slept through a whole stale time, and must play no further. Resolves to null when another tab plays.
 */
async function claimInStorage() {
  let storage;
  try {
    storage = localStorage;
    storage.getItem(CLAIM);
  } catch {
    return forGood;
  }
  const tab = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  const claim = () => {
    try {
      return JSON.parse(storage.getItem(CLAIM)) ?? {};
    } catch {
      return {};
    }
  };
  const renew = () => {
    try {
      storage.setItem(CLAIM, JSON.stringify({tab, at: Date.now()}));
    } catch {
      // A full storage refuses saves as well.
    }
  };
  // A clock set back makes a claim look younger than it is.
  const fresh = ({at}) => Math.abs(Date.now() - at) < STALE;
  const another = () => {
    const holder = claim();
    return holder.tab !== undefined && holder.tab !== tab;
  };

  /**
   * Whether another tab's fresh claim is renewed before it lapses. A tab that is closed in the middle of a long frame
   * may never get to let its claim go, and one reload later the claim it left must not turn the player away.
   */
  const renewed = async () => {
    const {at} = claim();
    for (;;) {
      await new Promise(later => setTimeout(later, LOOK));
      if (!another()) return false;
      const holder = claim();
      if (holder.at !== at) return true;
      if (!fresh(holder)) return false;
    }
  };

  if (another() && fresh(claim()) && (await renewed())) return null;
  renew();
  await new Promise(settled => setTimeout(settled, SETTLE));
  if (another()) return null;

  const renewal = setInterval(() => another() || renew(), RENEWAL);
  const letGo = () => {
    if (!another()) storage.removeItem(CLAIM);
  };
  addEventListener('pagehide', letGo);
  // Back from the page cache: the claim was let go when the page went there.
  addEventListener('pageshow', event => event.persisted && !(another() && fresh(claim())) && renew());
  return {
    release() {
      clearInterval(renewal);
      removeEventListener('pagehide', letGo);
      letGo();
    },
    held: () => !another(),
  };
}

/**
 * Claims the game's storage for this tab for as long as it plays, since two tabs would overwrite each other's progress.
 * Resolves to {release, held}, or to null when another tab plays; `held` turns false once another tab has taken over.
 */
function claimStorage() {
  if (!navigator.locks) return claimInStorage();
  return new Promise(resolve => {
    navigator.locks.request('quillex/storage', {ifAvailable: true}, lock => {
      if (!lock) return resolve(null);
      return new Promise(release => resolve({release, held: forGood.held}));
    }).catch(() => resolve(claimInStorage()));
  });
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl'))
    return say('Quillex needs WebGL, which this browser does not offer.');
  const claim = await claimStorage();
  if (!claim) return say(ANOTHER_TAB);

  let game;
  try {
    const files = await download();
    const data = await files['quillex.data'].arrayBuffer();
    game = await createGame({
      wasmBinary: await files['quillex.wasm'].arrayBuffer(),
      getPreloadedPackage: () => data,
      pictures: await openPictures(files),
    });
  } catch (error) {
    console.warn(error);
    return say('The game could not be downloaded. Please try again.');
  }
  if (!claim.held()) return say(ANOTHER_TAB);
  run(game, element('game'), {
    held: claim.held,
    onQuit() {
      claim.release();
      say('Thanks for playing! You can close this page now.');
    },
    onTakenOver: () => say(ANOTHER_TAB),
  });
  element('loading').hidden = true;
}

start().catch(error => {
  console.error(error);
  say('The game could not start in this browser.');
});
