// The tools an agent is offered, as "tools/list" shows them, in their fixed order.

export interface PropertySchema {
  readonly type: string | readonly string[];
  readonly description?: string;
  readonly enum?: readonly string[];
  readonly items?: { readonly type: string };
}

export interface ToolDefinition {
  readonly name: string;
  readonly description: string;
  readonly inputSchema: {
    readonly type: 'object';
    readonly properties: Readonly<Record<string, PropertySchema>>;
    readonly required?: readonly string[];
  };
}

const str = (description?: string): PropertySchema => (description ? { type: 'string', description } : { type: 'string' });
const num = (description?: string): PropertySchema => (description ? { type: 'number', description } : { type: 'number' });
const bool = (description?: string): PropertySchema => (description ? { type: 'boolean', description } : { type: 'boolean' });
const strOrNull: PropertySchema = { type: ['string', 'null'] };
const strings: PropertySchema = { type: 'array', items: { type: 'string' } };

function tool(name: string, description: string, properties: Record<string, PropertySchema> = {}, required?: readonly string[]): ToolDefinition {
  return { name, description, inputSchema: { type: 'object', properties, ...(required ? { required } : {}) } };
}

const TASK_FIELDS = {
  text: str(),
  title: str(),
  list: str("A list's id or name; Inbox if left out."),
  due_date: str('YYYY-MM-DD'),
  due_time: str('HH:MM, 24-hour'),
  notes: str(),
  priority: num('0 none, 1 low, 2 medium, 3 high'),
  tags: strings,
};

export const MCP_TOOLS: readonly ToolDefinition[] = [
  tool('list_lists', "The person's task lists in Quorvane, with how many open tasks each has. Inbox holds tasks in no list."),
  tool('list_tasks', 'Tasks, open ones by default, filtered by list, due date, tag or done. Sorted the way Quorvane sorts them: overdue and due first, then priority.', {
    list: str("A list's id or name, or Inbox."),
    due: { type: 'string', enum: ['today', 'overdue', 'tomorrow', 'week', 'none', 'any'], description: 'today includes overdue; week is the next 7 days; none is tasks with no date.' },
    tag: str(),
    done: bool('true for completed tasks instead of open ones.'),
    limit: num('At most this many (default 100, up to 500).'),
  }),
  tool('search_tasks', 'Tasks whose title, notes, tags or subtasks contain the words.', { query: str(), include_done: bool(), limit: num() }, ['query']),
  tool(
    'add_task',
    'Adds a task. Give `text` the way a person types it in Quorvane ("Call mum tomorrow at 5pm #family ~Home !high": dates, times, #tags, ~lists and !priority are read from it; a tag is one word of letters, digits or _, and a list name with a space goes in quotes, ~"Work projects"), or give the fields. To add several, pass `tasks`, an array of the same (at most 50).',
    { ...TASK_FIELDS, tasks: { type: 'array', items: { type: 'object' } } },
  ),
  tool(
    'update_task',
    "Changes a task's title, notes, due date and time, priority or tags. Only the fields given change; due_date null clears the date.",
    { id: str(), title: str(), notes: str(), due_date: strOrNull, due_time: strOrNull, priority: num(), tags: strings },
    ['id'],
  ),
  tool('complete_task', 'Ticks a task off (a repeating one moves to its next date), or with done false opens a completed one again.', { id: str(), done: bool() }, ['id']),
  tool('move_task', 'Moves a task to another list (by id or name, or Inbox).', { id: str(), list: str() }, ['id', 'list']),
  tool(
    'list_resolutions',
    "The person's resolutions (yearly goals) with their progress: done and target, how far along, whether they're ahead or behind the steady pace to their end date, how much each week, fortnight or month needs from now, and the next milestone. A resolution with nothing to count has steps instead. Its milestone tasks also appear in list_tasks, marked with the resolution's name; ticking one off counts towards it.",
    { year: num('Only those running in this year.'), include_finished: bool() },
  ),
  tool('list_countdowns', "The person's countdowns: what they're counting down to, the date (a yearly one rolls to its next date) and how many days are left.", { include_past: bool() }),
  tool(
    'list_bucket_list',
    "The person's bucket list: things to do some day. Each item is a list underneath, so its steps are tasks in a list of the same name (marked bucket_list_item in list_tasks); add steps with add_task and that list. Shows each item's note, steps done, the resolutions working towards it, and when it was done.",
    { include_done: bool() },
  ),
  tool('list_habits', "The person's habits: how often each is meant to happen, today's count, the current and best streak, this week's progress and the last 30 days' rate.", {
    include_archived: bool(),
  }),
  tool('get_photo', "The photo on a countdown, resolution or bucket list item (has_photo in their lists), by that item's id.", { id: str() }, ['id']),
  tool('list_focus_sessions', 'Focus sessions (the Pomodoro timer): when, how long, whether it ran to the end, and the task it was for. Breaks are left out unless asked for.', {
    from: str('YYYY-MM-DD; a week ago if left out.'),
    to: str('YYYY-MM-DD; today if left out.'),
    include_breaks: bool(),
  }),
  tool(
    'get_review',
    "The person's weekly or monthly review, as Quorvane writes it (Markdown): what was done, habits, resolutions, focus, what slipped, what's overdue, and what's coming up. `back` 0 is the latest week (or the month just ended), 1 the one before.",
    { period: { type: 'string', enum: ['week', 'month'] }, back: num() },
  ),
  tool('list_journal', "The person's journal: a few words they wrote about each day, newest first. Only shared with an assistant they allowed to read it.", {
    from: str('YYYY-MM-DD; 30 days ago if left out.'),
    to: str('YYYY-MM-DD; today if left out.'),
  }),
  tool(
    'log_habit',
    'Ticks a habit for a day (today if no date): `count` how many times (its daily goal if left out; 0 unticks it), or `skipped` to skip the day on purpose.',
    { habit: str("The habit's id or name."), date: str('YYYY-MM-DD, today or earlier.'), count: num(), skipped: bool() },
    ['habit'],
  ),
  tool(
    'add_resolution_progress',
    'Adds progress to a resolution that counts something ("I read 2 more books"): the amount, in its unit. Negative takes some off.',
    { resolution: str('Its id or title.'), amount: num() },
    ['resolution', 'amount'],
  ),
  tool(
    'tick_resolution',
    "Ticks one of a resolution's steps (by its title or id), or, with no step, ticks off a resolution that has nothing to count. done false unticks.",
    { resolution: str(), step: str(), done: bool() },
    ['resolution'],
  ),
  tool(
    'tick_bucket_item',
    'Ticks a bucket list item off, with a few words to keep with it if the person gives some (`memory`). close_steps ticks off its open steps too. done false puts it back to some day.',
    { item: str('Its id or title.'), memory: str(), close_steps: bool(), done: bool() },
    ['item'],
  ),
  tool(
    'set_photo',
    "Gives a countdown, resolution or bucket list item a photo, replacing any it has: the picture's bytes as base64 `data`. It's sealed with Quorvane's encryption like one the person adds.",
    { id: str("The countdown's, resolution's or bucket list item's id."), data: str() },
    ['id', 'data'],
  ),
  tool(
    'add_resolution',
    'Adds a resolution. Give `text` the way a person types one in Quorvane ("Read 12 books this year", "Run 500 km by December", "Save 3000 dollars"): the target, unit, rate and dates are read from it. Or give the fields. With nothing to count ("Release my second book"), set nothing_to_count, and give steps if there are any. Quorvane then schedules its milestones as tasks.',
    {
      text: str(),
      title: str(),
      target: num(),
      unit: str('What the target counts: books, km, dollars.'),
      already_done: num(),
      every: { type: 'string', enum: ['week', 'fortnight', 'month'], description: 'How often a milestone comes round; suggested from the numbers if left out.' },
      per_period: num('How much each milestone asks for; suggested if left out.'),
      start_date: str('YYYY-MM-DD; today if left out.'),
      end_date: str('YYYY-MM-DD; the end of this year if left out.'),
      notes: str(),
      bucket_item: str("A bucket list item's id or name it works towards."),
      nothing_to_count: bool(),
      steps: strings,
    },
  ),
  tool(
    'add_bucket_item',
    'Adds an item to the person\'s bucket list: something to do some day, like "Go to Peru". Add its steps afterwards with add_task and the item\'s name as the list.',
    { title: str(), note: str("Why it's on the list, in the person's words.") },
    ['title'],
  ),
  tool(
    'add_countdown',
    "Adds a countdown to a date: a trip, a birthday, an exam. A yearly one (birthdays, anniversaries) rolls to the next year once it's passed.",
    { title: str(), date: str('YYYY-MM-DD'), yearly: bool(), notes: str() },
    ['title', 'date'],
  ),
  tool(
    'delete_task',
    'Deletes tasks the person asked you to delete: give `id`, or `ids` for several (at most 50). They go to Recently deleted in Quorvane for 30 days, where the person can put them back. To finish a task, use complete_task instead.',
    { id: str(), ids: strings },
  ),
];

/** Tools that change something: refused to an agent that may only read. */
export const WRITE_TOOLS: ReadonlySet<string> = new Set([
  'add_task',
  'update_task',
  'complete_task',
  'move_task',
  'log_habit',
  'add_resolution_progress',
  'tick_resolution',
  'tick_bucket_item',
  'set_photo',
  'add_resolution',
  'add_bucket_item',
  'add_countdown',
  'delete_task',
]);

/** Tools beyond task lists: refused to an agent that sees chosen lists only. */
export const ALL_LISTS_TOOLS: ReadonlySet<string> = new Set([
  'list_resolutions',
  'list_countdowns',
  'list_bucket_list',
  'list_habits',
  'get_photo',
  'list_focus_sessions',
  'get_review',
  'list_journal',
  'log_habit',
  'add_resolution_progress',
  'tick_resolution',
  'tick_bucket_item',
  'set_photo',
  'add_resolution',
  'add_bucket_item',
  'add_countdown',
]);
