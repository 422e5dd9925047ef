// Writes the service worker into the page's folder: the template (web/sw.js) with the list of
// the folder's files and a version made of their content, so any change makes a new version.
// Usage: node service_worker.mjs TEMPLATE FOLDER
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [template, folder] = process.argv.slice(2);
const files = readdirSync(folder, { withFileTypes: true })
  .filter((e) => e.isFile() && e.name !== 'sw.js')
  .map((e) => e.name)
  .sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update('\0').update(readFileSync(join(folder, f)));
const text = readFileSync(template, 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...files]));
writeFileSync(join(folder, 'sw.js'), text);
