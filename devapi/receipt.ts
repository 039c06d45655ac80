// GET /me/receipt: what the service holds about the signed-in account, from the stand-in's own
// state. Only metadata the service can see: never a record's contents, a file's bytes or a mail.
import type { Ctx } from './core';
import { signedIn } from './core';
import { json } from './http';
import { OWN_SCOPE, SHARE_SCOPE, type DevState, type ScopeState } from './state';

function rowsOf(scope: ScopeState | undefined) {
  const byKind: Record<string, { live: number; deleted: number }> = {};
  let lastChangeAt: number | null = null;
  for (const { kind, record } of Object.values(scope?.records ?? {})) {
    const row = (byKind[kind] ??= { live: 0, deleted: 0 });
    if (record.deleted) row.deleted += 1;
    else row.live += 1;
    lastChangeAt = Math.max(lastChangeAt ?? 0, record.updatedAt);
  }
  return { byKind, lastChangeAt };
}

function reminderTimes(scope: ScopeState | undefined, now: number) {
  const times = Object.values(scope?.reminders ?? {})
    .flat()
    .map((copy) => (typeof copy === 'object' && copy !== null ? (copy as { at?: unknown }).at : undefined))
    .filter((at): at is number => typeof at === 'number');
  const ahead = times.filter((at) => at >= now);
  return { count: times.length, nextAt: ahead.length > 0 ? Math.min(...ahead) : null };
}

function sharesOf(state: DevState, userId: string) {
  return Object.values(state.shares)
    .filter((s) => s.ownerId === userId || s.members.some((m) => m.userId === userId))
    .map((share) => {
      const records = Object.values(state.scopes[SHARE_SCOPE(share.id)]?.records ?? {}).filter((r) => !r.record.deleted);
      return {
        owned: share.ownerId === userId,
        members: share.members.map((m) => ({ email: m.email, role: m.status === 'invited' ? null : m.role })),
        tasks: records.filter((r) => r.kind === 'tasks').length,
        comments: records.filter((r) => r.kind === 'comments').length,
      };
    });
}

export function receipt(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const state = ctx.core.state;
  const now = ctx.core.now();
  const key = state.keys[user.id];
  const files = Object.values(state.files).filter((f) => f.ownerId === user.id && !f.purged);
  const mails = state.inbox[user.id] ?? [];
  const invitations = Object.values(state.shares)
    .filter((s) => s.ownerId === user.id)
    .flatMap((s) => s.members.filter((m) => m.status === 'invited'));
  const scope = state.scopes[OWN_SCOPE(user.id)];
  return json({
    generatedAt: now,
    account: {
      email: user.email,
      name: user.name || null,
      signInMethods: user.signInMethods ?? [],
      language: null,
      createdAt: user.createdAt,
      hasAvatar: user.avatar !== null,
    },
    encryption: key ? { mode: key.record.mode === 'strict' ? 'strict' : 'standard', supportRecovery: key.record.escrow != null, sharingKey: key.shareKeys !== null } : null,
    rows: rowsOf(scope),
    sessions: Object.values(state.sessions)
      .filter((s) => s.userId === user.id)
      .map((s) => ({ userAgent: s.userAgent ?? null, background: false, createdAt: s.createdAt ?? s.authAt, lastUsedAt: s.lastUsedAt ?? null })),
    // The stand-in registers no phones for pushes.
    devices: [],
    reminders: reminderTimes(scope, now),
    shares: sharesOf(state, user.id),
    files: {
      photos: files.filter((f) => f.photo).length,
      attachments: files.filter((f) => !f.photo).length,
      bytes: files.reduce((n, f) => n + f.size, 0),
    },
    inbox: {
      address: user.inboxAddress,
      waiting: mails.length,
      waitingBytes: mails.reduce((n, m) => n + JSON.stringify(m.envelope).length, 0),
      spamFingerprints: 0,
      mailsToday: 0,
    },
    invitations: { sent: invitations.length },
  });
}
