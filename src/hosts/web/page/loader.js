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

/**
 * Claims the game's storage for this tab for as long as it plays, since two tabs would overwrite each other's progress.
 * Resolves to the function that lets go, or to null when another tab holds it. Where the browser offers no locks (an
 * address that is not secure), every tab plays.
 */
function claimStorage() {
  const playAnyway = () => {};
  if (!navigator.locks) return Promise.resolve(playAnyway);
  return new Promise(resolve => {
    navigator.locks.request('quillex/storage', {ifAvailable: true}, lock => {
      if (!lock) return resolve(null);
      return new Promise(release => resolve(release));
    }).catch(() => resolve(playAnyway));
  });
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl'))
    return say('Quillex needs WebGL, which this browser does not offer.');
  const release = await claimStorage();
  if (!release) return say('Quillex is already open in another tab. Please play on there.');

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
  run(game, element('game'), () => {
    release();
    say('Thanks for playing! You can close this page now.');
  });
  element('loading').hidden = true;
}

start().catch(error => {
  console.error(error);
  say('The game could not start in this browser.');
});
