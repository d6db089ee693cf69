// The same game run natively by `drive`, at the phone's size: it tells where things are, so the page needs no hooks.
import {execFileSync} from 'node:child_process';

const DRIVE = new URL('../../build/release/drive', import.meta.url).pathname;

/**
 * Runs the commands and returns what each `where` found, as [x, y] in fractions of the screen from its top left corner.
 * A command that fails throws, unless it ends in "?".
 */
export function locate([width, height], commands, options = []) {
  const input = commands.map(command => command.replace(/\?$/, '')).join('\n');
  const output = execFileSync(DRIVE, ['--size', `${width}x${height}`, ...options], {input, encoding: 'utf8'});
  return output.trim().split('\n').map(JSON.parse).flatMap((answer, i) => {
    if (!answer.ok && !commands[i].endsWith('?')) throw new Error(`${commands[i]}: ${answer.error}`);
    return 'x' in answer ? [[answer.x / width, 1 - answer.y / height]] : [];
  });
}
