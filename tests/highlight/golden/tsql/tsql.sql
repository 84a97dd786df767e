-- T-SQL quotes names in brackets and marks parameters with @.
CREATE TABLE [dbo].[cache] (
	[user_id] [int] NOT NULL ,
	[reply-to] [varchar] (128) COLLATE Latin1_General_CI_AI NULL ,
	[changed] [datetime] NOT NULL DEFAULT (getdate())
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO
ALTER TABLE [dbo].[cache] WITH NOCHECK ADD CONSTRAINT [PK_cache] PRIMARY KEY CLUSTERED ([user_id]) ON [PRIMARY];
DECLARE @n nvarchar(50) = N'ünï';
SELECT TOP 10 @@ROWCOUNT, ISNULL(a, 0) FROM t WITH (NOLOCK) WHERE b LIKE '%x%';
