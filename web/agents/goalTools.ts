// The tools on countdowns, the bucket list and photos. Like the task tools, each one checks
// everything first, then spends the agent's allowance, then writes through the store's actions.
// The one exception is a photo: it is prepared after the spending, as only that shows whether
// the picture can be used.
import type { Countdown, Goal, List } from '../model';
import { bucketGoals, bucketItems, bucketSteps, countdownTargetDate, daysUntilCountdown, isValidDateStr, toDateStr } from '../model';
import { validCountdownImage, type ImageRef } from '../sharing';
import { AgentError, quoted } from './agentError';
import { agentEnv } from './env';
import { spendAgentChanges } from './spend';
import { viewOnly, type Tool, type ToolCall } from './taskTools';

/** The largest picture an agent may send, decoded. */
export const AGENT_PHOTO_MAX_BYTES = 26_214_400;
const OPEN_STEPS_SHOWN = 50;

// ---- naming ---------------------------------------------------------------------------------------

/** Every live bucket item the agent sees, open and ticked off; lists behind a passcode stay out. */
function visibleItems(call: ToolCall): List[] {
  const { open, done } = bucketItems(call.view().lists);
  return [...open, ...done];
}

export function itemNamed(call: ToolCall, value: unknown): List {
  const items = visibleItems(call);
  const wanted = typeof value === 'string' ? value.trim().toLowerCase() : '';
  const item = items.find((l) => l.id === value) ?? (wanted ? items.find((l) => l.name.toLowerCase() === wanted) : undefined);
  if (!item) throw new AgentError(`No bucket list item called ${quoted(value)}.`);
  return item;
}

function refuseViewOnlyItem(call: ToolCall, item: List): void {
  if (viewOnly(call.state(), item.shareId)) throw new AgentError(`"${item.name}" is shared with the person to view only.`);
}

/** What a photo can hang on: a countdown, a resolution or a bucket item. */
type PhotoHolder =
  | { readonly kind: 'countdown'; readonly record: Countdown; readonly title: string; readonly photo: unknown }
  | { readonly kind: 'goal'; readonly record: Goal; readonly title: string; readonly photo: unknown }
  | { readonly kind: 'bucket'; readonly record: List; readonly title: string; readonly photo: unknown };

function photoHolder(call: ToolCall, id: unknown): PhotoHolder {
  const state = call.state();
  const key = typeof id === 'string' ? id : '';
  const countdown = state.countdowns.get(key);
  if (countdown && !countdown.deleted) return { kind: 'countdown', record: countdown, title: countdown.title, photo: countdown.image };
  const goal = state.goals.get(key);
  if (goal && !goal.deleted) return { kind: 'goal', record: goal, title: goal.title, photo: goal.photo };
  const item = visibleItems(call).find((l) => l.id === key);
  if (item) return { kind: 'bucket', record: item, title: item.name, photo: item.bucketPhoto };
  throw new AgentError(`No countdown, resolution or bucket list item with id ${quoted(id)}.`);
}

// ---- reading ------------------------------------------------------------------------------------

const listCountdowns: Tool = (call, args) => {
  const all = [...call.state().countdowns.values()]
    .filter((c) => !c.deleted)
    .map((c) => ({ c, days: daysUntilCountdown(c, call.now) }))
    .filter((e) => args.include_past === true || e.days >= 0)
    .sort((a, b) => a.days - b.days);
  const countdowns = all.map(({ c, days }) => ({
    id: c.id,
    title: c.title,
    date: countdownTargetDate(c, call.now),
    days_left: days,
    yearly: c.yearly,
    ...(c.notes ? { notes: c.notes } : {}),
    has_photo: validCountdownImage(c.image),
  }));
  return Promise.resolve({ count: countdowns.length, countdowns });
};

const listBucketList: Tool = (call, args) => {
  const view = call.view();
  const { open, done } = bucketItems(view.lists);
  const goals = [...call.state().goals.values()];
  const items = [...open, ...(args.include_done === true ? done : [])].map((item) => {
    const steps = bucketSteps(item, view.tasks);
    return {
      id: item.id,
      title: item.name,
      ...(item.bucketNote ? { note: item.bucketNote } : {}),
      steps_done: steps.done,
      steps_total: steps.total,
      open_steps: steps.open.slice(0, OPEN_STEPS_SHOWN).map((t) => ({ id: t.id, title: t.title })),
      resolutions: bucketGoals(goals, item.id).map((g) => g.title),
      done_on: typeof item.bucketDoneAt === 'number' ? toDateStr(item.bucketDoneAt) : null,
      ...(item.bucketMemory ? { memory: item.bucketMemory } : {}),
      shared: !!item.shareId,
      has_photo: validCountdownImage(item.bucketPhoto),
    };
  });
  return Promise.resolve({ count: items.length, items });
};

const getPhoto: Tool = async (call, args) => {
  const holder = photoHolder(call, args.id);
  if (!validCountdownImage(holder.photo)) throw new AgentError('That one has no photo.');
  const url = await agentEnv().photos.photoDataUrl(holder.photo);
  if (!url) throw new AgentError("The photo can't be opened right now: Quorvane may be offline or signed out on this computer.");
  return { kind: 'image', data: url.slice(url.indexOf(',') + 1), mimeType: 'image/jpeg' };
};

// ---- writing ------------------------------------------------------------------------------------

const tickBucketItem: Tool = async (call, args) => {
  const item = itemNamed(call, args.item);
  refuseViewOnlyItem(call, item);
  await spendAgentChanges(call.agentId, 1);
  const s = call.state();
  if (args.done === false) s.reopenBucket(item.id);
  else s.tickOffBucket(item.id, { memory: typeof args.memory === 'string' ? args.memory : '', closeSteps: args.close_steps === true });
  const after = call.state().lists.get(item.id) ?? item;
  return {
    item: after.name,
    done_on: typeof after.bucketDoneAt === 'number' ? toDateStr(after.bucketDoneAt) : null,
    ...(after.bucketMemory ? { memory: after.bucketMemory } : {}),
  };
};

const addBucketItem: Tool = async (call, args) => {
  const title = typeof args.title === 'string' ? args.title.trim() : '';
  if (!title) throw new AgentError('Give a title.');
  await spendAgentChanges(call.agentId, 1);
  const item = call.state().addBucketItem({ title, ...(typeof args.note === 'string' ? { note: args.note } : {}) });
  return { added: { id: item.id, title: item.name, ...(item.bucketNote ? { note: item.bucketNote } : {}) } };
};

const addCountdown: Tool = async (call, args) => {
  const title = typeof args.title === 'string' ? args.title.trim() : '';
  if (!title) throw new AgentError('Give a title.');
  // A day that is not on the calendar has no number of days to it.
  if (!isValidDateStr(args.date)) throw new AgentError('Give the date, YYYY-MM-DD.');
  await spendAgentChanges(call.agentId, 1);
  const c = call.state().addCountdown({ title, date: args.date, yearly: args.yearly === true, ...(typeof args.notes === 'string' ? { notes: args.notes } : {}) });
  if (!c) throw new AgentError('Give the date, YYYY-MM-DD.');
  return { added: { id: c.id, title: c.title, date: countdownTargetDate(c, call.now), days_left: daysUntilCountdown(c, call.now), yearly: c.yearly } };
};

const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;

/** The picture's bytes from base64 text, a data address's prefix and white space dropped. */
export function pictureBytes(data: string): Uint8Array {
  const comma = data.trimStart().startsWith('data:') ? data.indexOf(',') : -1;
  const text = (comma >= 0 ? data.slice(comma + 1) : data).replace(/\s+/g, '');
  if (!BASE64.test(text) || text.length % 4 === 1) throw new AgentError("data isn't base64.");
  // Sized before decoding, so a huge text is refused without building its bytes.
  const padding = text.endsWith('==') ? 2 : text.endsWith('=') ? 1 : 0;
  if (Math.floor((text.length * 3) / 4) - padding > AGENT_PHOTO_MAX_BYTES) throw new AgentError('That picture is too big: at most 25 MB.');
  let binary: string;
  try {
    binary = atob(text);
  } catch {
    throw new AgentError("data isn't base64.");
  }
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const setPhoto: Tool = async (call, args) => {
  const holder = photoHolder(call, args.id);
  if (holder.kind === 'bucket') refuseViewOnlyItem(call, holder.record);
  const env = agentEnv();
  if (env.signedInUserId() === null) {
    throw new AgentError('Photos are kept with the person’s account, encrypted on this computer first: the person has to sign in to Quorvane before a photo can be added.');
  }
  if (typeof args.path === 'string' && args.path !== '') throw new AgentError("Quorvane doesn't open files an agent names. Send the picture's bytes as base64 `data`.");
  if (typeof args.data !== 'string' || args.data.trim() === '') throw new AgentError("Give the picture's bytes as base64 `data`.");
  const bytes = pictureBytes(args.data);
  await spendAgentChanges(call.agentId, 1);
  let image: ImageRef;
  try {
    const share = holder.kind === 'bucket' ? holder.record.shareId : undefined;
    const options = holder.kind === 'bucket' ? { kind: 'attachment', ...(share ? { share } : {}) } : {};
    image = await env.photos.uploadPhoto(new Blob([bytes as BlobPart]), options);
  } catch (e) {
    throw new AgentError(`That picture couldn't be used: ${e instanceof Error ? e.message : String(e)}`);
  }
  // The record as it is after the upload: the person may have given it a photo of their own, or
  // removed it, meanwhile. The new picture is written first; only then does the one it replaced go.
  let current: PhotoHolder;
  try {
    current = photoHolder(call, holder.record.id);
    if (current.kind === 'bucket') refuseViewOnlyItem(call, current.record);
  } catch (e) {
    await env.photos.deletePhoto(image).catch(() => undefined);
    throw e;
  }
  const s = call.state();
  if (current.kind === 'countdown') s.updateCountdown(current.record.id, { image });
  else if (current.kind === 'goal') s.updateGoal(current.record.id, { photo: image });
  else s.updateList(current.record.id, { bucketPhoto: image });
  if (validCountdownImage(current.photo)) await env.photos.deletePhoto(current.photo);
  return { photo_set: current.title, width: image.w, height: image.h };
};

export const GOAL_TOOLS: Readonly<Record<string, Tool>> = {
  list_countdowns: listCountdowns,
  list_bucket_list: listBucketList,
  get_photo: getPhoto,
  tick_bucket_item: tickBucketItem,
  set_photo: setPhoto,
  add_bucket_item: addBucketItem,
  add_countdown: addCountdown,
};
