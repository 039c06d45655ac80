import type { Ctx, Route } from './core';
import { signedIn } from './core';
import { bad, forbidden, HttpError, json, noContent, notFound, readBytes, readJson } from './http';
import type { FileRecord, UserRecord } from './state';
import type { Core } from './core';

/** The largest sealed attachment: 20 MiB of file plus the IV and tag. */
export const FILE_MAX_BYTES = 20 * 1024 * 1024 + 28;
const PHOTO_IDS_MAX = 200;
const LIST_PAGE = 100;
const KIND_FORM = /^[a-z]{1,32}$/;
/** Files are named by 16 random bytes in base64url; nothing else reaches the store. */
const FILE_ID = /^[A-Za-z0-9_-]{22}$/;

function canUseShare(core: Core, user: UserRecord, shareId: string, write: boolean): boolean {
  const share = core.state.shares[shareId];
  if (!share) return false;
  if (share.ownerId === user.id) return true;
  const m = share.members.find((x) => x.userId === user.id);
  return !!m && m.status === 'active' && (!write || m.role !== 'viewer');
}

function fileId(ctx: Ctx): string {
  const id = ctx.params.id!;
  if (!FILE_ID.test(id)) throw bad('bad_id', 'The file id is not valid.');
  return id;
}

function usage(core: Core, user: UserRecord) {
  let photosBytes = 0;
  let attachmentsBytes = 0;
  for (const f of Object.values(core.state.files)) {
    if (f.ownerId !== user.id || f.purged) continue;
    if (f.photo || f.kind !== 'attachment') photosBytes += f.size;
    else attachmentsBytes += f.size;
  }
  const quota = core.settings.quotaBytes;
  return {
    used: photosBytes + attachmentsBytes,
    quota,
    photosBytes,
    attachmentsBytes,
    baseQuota: quota,
    extraBytes: 0,
    retention: 30,
  };
}

async function putFile(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const core = ctx.core;
  const id = fileId(ctx);
  const existing = core.state.files[id];
  if (existing && existing.ownerId !== user.id) throw forbidden('That file belongs to someone else.');
  const q = ctx.url.searchParams;
  const kind = q.get('kind') ?? 'attachment';
  if (!KIND_FORM.test(kind)) throw bad('bad_kind', 'The file kind is not valid.');
  const share = q.get('share');
  if (share !== null && !canUseShare(core, user, share, true)) throw forbidden('You cannot add files to that list.');
  const bytes = await readBytes(ctx.request, FILE_MAX_BYTES);
  const before = usage(core, user);
  if (before.used - (existing?.size ?? 0) + bytes.byteLength > before.quota) {
    throw new HttpError(413, 'storage_full', 'Your storage is full. Delete some files to make room.');
  }
  const record: FileRecord = {
    id,
    ownerId: user.id,
    share,
    kind,
    photo: q.get('photo') === '1',
    size: bytes.byteLength,
    createdAt: existing?.createdAt ?? core.now(),
    data: Buffer.from(bytes).toString('base64'),
  };
  core.state.files[id] = record;
  core.changed();
  const after = usage(core, user);
  return json({ used: after.used, quota: after.quota });
}

function readable(core: Core, user: UserRecord, file: FileRecord): boolean {
  return file.ownerId === user.id || (file.share !== null && canUseShare(core, user, file.share, false));
}

function getFile(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const file = ctx.core.state.files[fileId(ctx)];
  if (!file || !readable(ctx.core, user, file)) throw notFound('No such file.');
  if (file.purged) throw new HttpError(410, 'purged', 'The file was removed for good.');
  return new Response(Buffer.from(file.data, 'base64'), { headers: { 'content-type': 'application/octet-stream' } });
}

function deleteFile(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const file = ctx.core.state.files[fileId(ctx)];
  if (!file || !readable(ctx.core, user, file)) throw notFound('No such file.');
  const shareOwner = file.share ? ctx.core.state.shares[file.share]?.ownerId : undefined;
  if (file.ownerId !== user.id && shareOwner !== user.id) throw forbidden('That file belongs to someone else.');
  delete ctx.core.state.files[file.id];
  ctx.core.changed();
  return noContent();
}

async function setScope(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const file = ctx.core.state.files[fileId(ctx)];
  if (!file || file.ownerId !== user.id) throw notFound('No such file.');
  const body = await readJson(ctx.request);
  const share = body.share ?? null;
  if (share !== null && (typeof share !== 'string' || !canUseShare(ctx.core, user, share, true))) {
    throw forbidden('You cannot move files into that list.');
  }
  file.share = share;
  ctx.core.changed();
  return noContent();
}

async function markPhotos(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (!Array.isArray(body.ids) || body.ids.length > PHOTO_IDS_MAX) throw bad('bad_ids', 'ids must be a list of at most 200.');
  for (const id of body.ids) {
    const file = typeof id === 'string' ? ctx.core.state.files[id] : undefined;
    if (file && file.ownerId === user.id) file.photo = true;
  }
  ctx.core.changed();
  return noContent();
}

function fileUsage(ctx: Ctx): Response {
  return json(usage(ctx.core, signedIn(ctx).user));
}

function listFiles(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const kind = ctx.url.searchParams.get('kind');
  const start = Number(ctx.url.searchParams.get('cursor') ?? '0');
  if (!Number.isInteger(start) || start < 0) throw bad('bad_cursor', 'The cursor is not valid.');
  const mine = Object.values(ctx.core.state.files)
    .filter((f) => f.ownerId === user.id && (kind === null || f.kind === kind))
    .sort((a, b) => a.createdAt - b.createdAt || (a.id < b.id ? -1 : 1));
  const page = mine.slice(start, start + LIST_PAGE).map((f) => ({
    id: f.id,
    kind: f.kind,
    size: f.size,
    share: f.share,
    photo: f.photo,
    createdAt: f.createdAt,
    uploadedAt: f.createdAt,
    purged: !!f.purged,
  }));
  const next = start + LIST_PAGE < mine.length ? String(start + LIST_PAGE) : null;
  return json({ files: page, next });
}

/** Test knob: the service drops the file's bytes for good, as it does past its retention. */
function purgeFile(ctx: Ctx): Response {
  const file = ctx.core.state.files[fileId(ctx)];
  if (!file) throw notFound('No such file.');
  file.purged = true;
  file.data = '';
  file.size = 0;
  ctx.core.changed();
  return noContent();
}

export const fileRoutes: Route[] = [
  ['POST', '/__dev/files/:id/purge', purgeFile],
  ['GET', '/files/usage', fileUsage],
  ['POST', '/files/photos', markPhotos],
  ['GET', '/files', listFiles],
  ['PUT', '/files/:id', putFile],
  ['GET', '/files/:id', getFile],
  ['DELETE', '/files/:id', deleteFile],
  ['POST', '/files/:id/scope', setScope],
];
