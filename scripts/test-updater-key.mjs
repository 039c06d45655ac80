// Prints the updater public key that test builds compile in (make native-test): the base64 of a
// minisign public-key text for an Ed25519 key made from a fixed, public seed. Release builds take
// their own key; this one signs nothing outside the tests.
import { createPrivateKey, createPublicKey } from 'node:crypto';

const seed = Buffer.alloc(32, 0x51); // test-only: anybody may sign with it
const keyId = Buffer.from('5155455354455354', 'hex'); // 8 bytes, shown in the comment line
const pkcs8 = Buffer.concat([Buffer.from('302e020100300506032b657004220420', 'hex'), seed]);
const jwk = createPublicKey(createPrivateKey({ key: pkcs8, format: 'der', type: 'pkcs8' })).export({ format: 'jwk' });
const publicKey = Buffer.from(jwk.x, 'base64url');
const body = Buffer.concat([Buffer.from('Ed'), Buffer.from(keyId).reverse(), publicKey]).toString('base64');
const text = `untrusted comment: minisign public key ${keyId.toString('hex').toUpperCase()}\n${body}\n`;
process.stdout.write(Buffer.from(text).toString('base64'));
